// What every handler class of the main window sees: the shared state and controls, the two seams, and
// the other handler classes it may call (a handler that changes a selection runs that control's
// handler at once, nested, exactly as a user's pick would). StartupForm makes one and fills it in.
#pragma once

namespace tw {

struct FormState;
struct FormControls;
class Dialogs;
class Platform;

class ValueDisplay;
class StepEditor;
class EditOptions;
class DrivetrainSelectors;
class ModSelection;
class ChartView;
class Directories;
class InstallManager;
class SetupLoader;
class FileCommands;
class HelpAbout;
class DocumentHistory;
class OpenSetup;

struct FormContext
{
    FormState& state;
    FormControls& controls;
    Dialogs& dialogs;
    Platform& platform;

    ValueDisplay* display = nullptr;
    StepEditor* steps = nullptr;
    EditOptions* options = nullptr;
    DrivetrainSelectors* drivetrain = nullptr;
    ModSelection* mods = nullptr;
    ChartView* charts = nullptr;
    Directories* directories = nullptr;
    InstallManager* installs = nullptr;
    SetupLoader* loader = nullptr;
    FileCommands* files = nullptr;
    HelpAbout* help = nullptr;
    DocumentHistory* history = nullptr; // none in tests that build handlers without a window
    OpenSetup* openSetup = nullptr;     // likewise
};

} // namespace tw
