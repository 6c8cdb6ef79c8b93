// Every control of the main window under the program's own names. buildMainWindow() creates them on
// the window at their design positions (twips / 15 = pixels) and fills this struct; the handlers of
// the editor, the file commands, the installations and the charts reach the controls only through it.
// Nothing here is connected to any logic.
#pragma once

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tw {

class LineElement;
class PictureArea;
class ScaledArea;

constexpr int ClientWidthTwips = 12960; // the client area at design
constexpr int ClientHeightTwips = 8304;
constexpr int StepButtonCount = 52; // CmdInc / CmdDec, indexed by slot; nullptr where a slot has none
constexpr int Label1Count = 111;
constexpr int Label2Count = 51;
constexpr int Label3Count = 48;

struct FormControls
{
    QMainWindow* window = nullptr;
    ScaledArea* scaledArea = nullptr; // the client area under the menu bar, as the user sizes it
    QWidget* client = nullptr;        // the design area inside it, holding every control
    QLabel* SaveTarget = nullptr;     // in the status bar: where Save writes
    QFrame* TopLine = nullptr;        // the one-pixel line under the menu bar

    // Control arrays: the index is what the handlers address. Unused indices stay nullptr.
    std::array<QPushButton*, StepButtonCount> CmdInc{};
    std::array<QPushButton*, StepButtonCount> CmdDec{};
    std::array<QLabel*, Label1Count> Label1{};
    std::array<QLabel*, Label2Count> Label2{};
    std::array<QLabel*, Label3Count> Label3{};
    std::array<QComboBox*, 4> Combo1{};
    std::array<QRadioButton*, 2> OptUnits{};

    QComboBox* Combo2 = nullptr;  // mod
    QComboBox* Combo3 = nullptr;  // chassis
    QComboBox* Combo4 = nullptr;  // player
    QComboBox* Combo5 = nullptr;  // track
    QComboBox* Combo6 = nullptr;  // formula
    QComboBox* Combo7 = nullptr;  // installation
    QLabel* Label4 = nullptr;     // the loaded file's name
    QLabel* LabelNotes = nullptr; // the first line of its notes, beside the name

    QCheckBox* AsymmetricCheck = nullptr;
    QCheckBox* FineCheck = nullptr;
    QCheckBox* RollBarConstTotal = nullptr;
    QCheckBox* SpringStiffnessProportional = nullptr;

    QGroupBox* Frame3 = nullptr;
    QGroupBox* ModYearFrame = nullptr;
    QGroupBox* PlayerFrame = nullptr;
    QGroupBox* SetupFileFrame = nullptr;
    QGroupBox* UnitOptions = nullptr;
    QGroupBox* Wings = nullptr;
    QGroupBox* Steering = nullptr;
    QGroupBox* Fuel = nullptr;
    QGroupBox* LeftFront = nullptr;
    QGroupBox* Front = nullptr;
    QGroupBox* RightFront = nullptr;
    QGroupBox* Front2 = nullptr;
    QGroupBox* EditOption2 = nullptr;
    QGroupBox* BrakeBalance = nullptr;
    QGroupBox* Rear2 = nullptr;
    QGroupBox* LeftRear = nullptr;
    QGroupBox* Rear = nullptr;
    QGroupBox* RightRear = nullptr;
    QGroupBox* DifferentialLocking = nullptr;
    QGroupBox* DifferentialGearing = nullptr;
    QGroupBox* GearSets = nullptr;
    QGroupBox* Ratios = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;

    PictureArea* PictureChart = nullptr;  // torque and horsepower
    PictureArea* PictureChart2 = nullptr; // speed bands, with the MaxSpeed line over it
    LineElement* MaxSpeed = nullptr;      // the top-speed line over PictureChart2

    QMenu* MnuFile = nullptr;
    QMenu* MnuEdit = nullptr;
    QMenu* MnuTools = nullptr;
    QMenu* MnuHelp = nullptr;
    QMenu* MnuSaveAsFormat = nullptr;
    QAction* MnuNew = nullptr;
    QAction* MnuOpen = nullptr;
    QAction* MnuSetupLibrary = nullptr;
    QAction* MnuCompare = nullptr;
    QAction* MnuHistory = nullptr;
    QAction* MnuSave = nullptr;
    QAction* MnuSaveAs = nullptr;
    QAction* MnuRevert = nullptr;
    QAction* MnuExport = nullptr;
    QAction* MnuExit = nullptr;
    QAction* MnuAddInstall = nullptr;
    QAction* MnuDeleteInstall = nullptr;
    QAction* MnuImportChassis = nullptr;
    QAction* MnuImportDrivetrain = nullptr;
    QAction* MnuReverse = nullptr;
    QAction* MnuGearingSheet = nullptr;
    QAction* MnuShortFormat = nullptr; // checkable
    QAction* MnuLongFormat = nullptr;  // checkable, checked at start
    QAction* MnuHelp2 = nullptr;
    QAction* MnuShortcuts = nullptr;
    QAction* MnuAbout = nullptr;
    QAction* MnuUndo = nullptr; // the undo history's own actions
    QAction* MnuRedo = nullptr;
};

// Creates every control on the window (client area, groups, arrays, menus, status bar), sets the
// window's flags and icon, and returns the pointers. The window must be empty.
FormControls buildMainWindow(QMainWindow& window);

} // namespace tw
