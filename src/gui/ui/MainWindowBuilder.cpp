/*
 * Creates the main window's controls from tables of positions in twips and collects their pointers
 * in one FormControls, which the build steps fill in turn and buildMainWindow returns. The groups
 * come first, because the later steps use them as parents and place their controls relative to
 * them. Value labels, step buttons and captions sit in arrays whose index is part of the object
 * name, so a slot number leads to its label and both its buttons. Keyboard handling and the final
 * styling come after the controls exist.
 */
#include "gui/ui/FormControls.h"

#include "core/editing/DisplayTables.h"
#include "core/setup/SlotNames.h"
#include "core/setup/SlotTable.h"
#include "gui/ui/ControlStyle.h"
#include "gui/ui/ElidingLabel.h"
#include "gui/ui/KeyboardRows.h"
#include "gui/ui/LineElement.h"
#include "gui/ui/MainMenu.h"
#include "gui/ui/PictureArea.h"
#include "gui/ui/Resources.h"
#include "gui/ui/ScaledArea.h"
#include "gui/ui/Twips.h"
#include "gui/ui/WrappingCheckBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>

#include <vector>

namespace tw {

namespace {

using GroupMember = QGroupBox* FormControls::*;

// All in twips. Rows stand 240 apart but are 252 high, so a row overlaps the next by 12 and
// stacked boxes show no gap between them. Step buttons, at 250, overlap by 10.
constexpr int RowPitch = 240;
constexpr int RowHeight = 252;
constexpr int ButtonSize = 250;
constexpr int ValueWidth = 612;

// Rows count from 1, which leaves the first 240 twips of a group to its caption. Row 6 starts at
// 1440 and ends at 1692, inside the 1812 of the six-row groups.
int rowTop(int row)
{
    return RowPitch * row;
}

// One group box of the client area. The member pointer lets one pass over the table store the box
// and a later pass find it again.
struct GroupSpec
{
    GroupMember member;
    const char* name;
    const char* caption;
    int left, top, width, height;
    CaptionColour colour;
    // Null when the group has no tooltip.
    const char* tooltip;
};

// Positions are relative to the client area. Stacked groups overlap by 12 twips in places, as
// their rows do: LeftFront runs from 1440 to 3252 and Front2 starts at 3240. LeftFront, Front and
// RightFront need the same top, as do LeftRear, Rear and RightRear, because the captions in the
// middle group name the rows of the groups on either side. GearSets and Ratios share a top for the
// same reason.
const GroupSpec Groups[] = {
    {&FormControls::Frame3, "Frame3", "Install Directory", 120, 120, 3252, 612, CaptionColour::Normal, nullptr},
    {&FormControls::ModYearFrame, "ModYearFrame", "Mod, Chassis, and Formula", 3480, 120, 5412, 612,
     CaptionColour::Normal, "Mod Year for open and save...sets file extension"},
    {&FormControls::PlayerFrame, "PlayerFrame", "Player and Track Directories", 9000, 120, 3732, 612,
     CaptionColour::Normal, "Player and track directories for open and save"},
    {&FormControls::SetupFileFrame, "SetupFileFrame", "Setup File", 120, 840, 2892, 612, CaptionColour::Normal,
     "Currently loaded setup file name"},
    {&FormControls::UnitOptions, "UnitOptions", "Display Option", 3120, 840, 2052, 612, CaptionColour::Desktop,
     "Display in English or Metric units"},
    {&FormControls::Wings, "Wings", "Wings", 5280, 840, 2892, 852, CaptionColour::Desktop, nullptr},
    {&FormControls::Steering, "Steering", "Steering", 5280, 1800, 2892, 612, CaptionColour::Desktop, nullptr},
    {&FormControls::Fuel, "Fuel", "Fuel", 5280, 2520, 2892, 612, CaptionColour::Desktop, nullptr},
    {&FormControls::LeftFront, "LeftFront", "LF", 120, 1440, 1452, 1812, CaptionColour::Desktop, nullptr},
    {&FormControls::Front, "Front", "Front", 1680, 1440, 1932, 1812, CaptionColour::Desktop, nullptr},
    {&FormControls::RightFront, "RightFront", "RF", 3720, 1440, 1452, 1812, CaptionColour::Desktop, nullptr},
    {&FormControls::Front2, "Front2", "Front", 120, 3240, 3492, 1092, CaptionColour::Desktop, nullptr},
    {&FormControls::EditOption2, "EditOption2", "Edit Options", 3720, 3240, 1455, 2775, CaptionColour::Desktop,
     nullptr},
    {&FormControls::BrakeBalance, "BrakeBalance", "Brake Balance", 120, 4320, 3492, 612, CaptionColour::Desktop,
     nullptr},
    {&FormControls::Rear2, "Rear2", "Rear", 120, 4920, 3492, 1092, CaptionColour::Desktop, nullptr},
    {&FormControls::LeftRear, "LeftRear", "LR", 120, 6000, 1452, 1812, CaptionColour::Desktop, nullptr},
    {&FormControls::Rear, "Rear", "Rear", 1680, 6000, 1932, 1812, CaptionColour::Desktop, nullptr},
    {&FormControls::RightRear, "RightRear", "RR", 3720, 6000, 1452, 1812, CaptionColour::Desktop, nullptr},
    {&FormControls::DifferentialLocking, "DifferentialLocking", "Diff Settings and Locking Percent", 5280, 3240, 2892,
     1092, CaptionColour::Red, nullptr},
    {&FormControls::DifferentialGearing, "DifferentialGearing", "Differential Gearing", 5280, 4440, 2892, 612,
     CaptionColour::Red, nullptr},
    {&FormControls::GearSets, "GearSets", "Gear Sets", 5280, 5160, 1932, 1812, CaptionColour::Red, nullptr},
    {&FormControls::Ratios, "Ratios", "Ratios", 7200, 5160, 972, 1812, CaptionColour::Red, nullptr},
    {&FormControls::Frame1, "Frame1", "Torque and Horsepower Versus RPM", 8280, 840, 4455, 3492, CaptionColour::Red,
     nullptr},
    {&FormControls::Frame2, "Frame2", "90% Torque and Horsepower Bands Versus MPH", 8280, 4320, 4455, 3492,
     CaptionColour::Red, nullptr},
};

// Where the parts of a slot row stand inside its group, by kind of group.
enum class RowKind { Corner, Axle, Small, Gear };
// Left edges and the caption width in twips, relative to the group. The value width, row height
// and button size are the same for every kind and so are not held here.
struct RowGeometry
{
    int captionLeft, captionWidth, valueLeft, decLeft, incLeft;
};
RowGeometry rowGeometry(RowKind kind)
{
    switch (kind) {
    case RowKind::Corner:
        // Corner rows have no caption of their own, so its two numbers are not used. The value
        // covers 120 to 732, the down button 840 to 1090 and the up button starts at 1080.
        return {0, 0, 120, 840, 1080};
    case RowKind::Axle:
        return {120, 1692, 1920, 2640, 2880};
    case RowKind::Small:
        return {120, 1332, 1440, 2160, 2400};
    case RowKind::Gear:
        break;
    }
    // Gear rows leave the switch and end here, so the function returns a value on every path.
    return {120, 252, 600, 1320, 1560};
}

// Joins a place on screen to a slot number. The row decides only where the controls stand; the
// slot decides which array entries they fill, and the two are independent.
struct SlotRow
{
    GroupMember group;
    RowKind kind;
    int row;     // 1-based
    int slot;    // index of CmdDec, CmdInc and Label1
    int caption; // index of its Label3 caption inside the same group, or -1
};

// Lists the 41 rows that have step buttons: slots 0 to 34 and 42 to 47. Slots 35 to 41 get no row,
// so code that walks the slots in order has to allow for null entries between them.
std::vector<SlotRow> slotRows()
{
    std::vector<SlotRow> rows;
    // The order is part of the slot numbering: the position here is the remainder of the slot
    // divided by 4. Swapping two groups would show one corner's values in another's box.
    const GroupMember corners[4] = {&FormControls::LeftFront, &FormControls::RightFront, &FormControls::LeftRear,
                                    &FormControls::RightRear};
    // Each quantity takes four slots in a row, one per corner, 0 to 23 in all. Quantity 2 for the
    // right front gives row 3 and slot 4 * 2 + 1 = 9.
    for (int corner = 0; corner < 4; ++corner)
        for (int quantity = 0; quantity < 6; ++quantity)
            rows.push_back({corners[corner], RowKind::Corner, quantity + 1, 4 * quantity + corner, -1});
    // Front and rear slots alternate while their captions run in two blocks. For k = 2 the front
    // row gets slot 28 and caption 14, the rear row slot 29 and caption 17.
    for (int k = 0; k < 3; ++k) {
        rows.push_back({&FormControls::Front2, RowKind::Axle, k + 1, 24 + 2 * k, 12 + k});
        rows.push_back({&FormControls::Rear2, RowKind::Axle, k + 1, 25 + 2 * k, 15 + k});
    }
    rows.push_back({&FormControls::BrakeBalance, RowKind::Axle, 1, 32, 20});
    rows.push_back({&FormControls::Steering, RowKind::Small, 1, 31, 19});
    rows.push_back({&FormControls::Fuel, RowKind::Small, 1, 30, 18});
    rows.push_back({&FormControls::Wings, RowKind::Small, 1, 33, 21});
    rows.push_back({&FormControls::Wings, RowKind::Small, 2, 34, 22});
    // Here slot and caption share a number: gear 1 is 42 in both Label1 and Label3, gear 6 is 47.
    for (int gear = 1; gear <= 6; ++gear)
        rows.push_back({&FormControls::GearSets, RowKind::Gear, gear, 41 + gear, 41 + gear});
    return rows;
}

// Called with 0 to 22 for the named quantities and 42 to 47 for the gears. The subtraction makes a
// gear digit only from 42 on: 47 gives 6.
QString label3Caption(int index)
{
    // The value captions are the Display Option's, English until the saved units are shown.
    if (index < editing::WindowCaptionCount)
        return editing::windowCaption(index, 0);
    return QString::number(index - 41); // gear digits 42..47
}

// Gives each member of an array its own object name, for example Label3 and 14 make Label3_14.
QString indexedName(const char* array, int index)
{
    return QString("%1_%2").arg(array).arg(index);
}

// Returns the widget with its own type, so that it can be created, named and stored in one
// expression.
template <typename T> T* control(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// height 0: the drop-down's height follows its font, as on the top row. The stacked drivetrain lists
// get the row height instead, so that three of them in rows 240 twips apart do not overlap.
QComboBox* makeCombo(QWidget* parent, const QString& name, const QString& description, int left, int top, int width,
                     int height = 0)
{
    auto* combo = control(new QComboBox(parent), name);
    combo->setEditable(false);
    combo->setAccessibleDescription(description);
    if (height > 0)
        setFixedDesignHeight(combo);
    else
        height = combo->sizeHint().height() * static_cast<int>(TwipsPerPixelAtDesign);
    // Takes twips, while a size hint is in pixels; that is why the hint is multiplied above. By
    // now height is no longer 0.
    placeTwips(combo, left, top, width, height);
    return combo;
}

QPushButton* makeStepButton(QWidget* parent, const char* array, int slot, const char* caption, const char* direction,
                            int left, int top)
{
    auto* button = control(new QPushButton(caption, parent), indexedName(array, slot));
    setControlFont(button, BaseFontPointSize, true);
    // The caption is just an arrow sign, so a screen reader is given the slot's name and the
    // direction instead.
    button->setAccessibleName(slotDisplayName(slot) + " " + direction);
    button->setAutoDefault(false);
    placeTwips(button, left, top, ButtonSize, ButtonSize);
    return button;
}

// Has to run before any step that puts controls into a group, since those steps read the members
// stored here and pass them on as parents.
void buildGroups(QWidget* client, FormControls& c)
{
    for (const GroupSpec& layout : Groups) {
        auto* group = new CaptionGroupBox(layout.caption, client);
        group->setObjectName(layout.name);
        if (layout.tooltip)
            group->setToolTip(layout.tooltip);
        placeTwips(group, layout.left, layout.top, layout.width, layout.height);
        c.*layout.member = group;
    }
}

// The cast holds because buildGroups stores a CaptionGroupBox in every member of the table. A
// group created elsewhere as a plain QGroupBox must not be added to Groups.
void colourGroupCaptions(FormControls& c)
{
    for (const GroupSpec& layout : Groups)
        static_cast<CaptionGroupBox*>(c.*layout.member)->setCaptionColour(captionColour(layout.colour));
}

// Fills Label1, CmdDec and CmdInc under the same slot number, and Label3 for the rows with a
// caption. enableKeyboardRows relies on this pairing to find the two buttons of a value label.
void buildSlotRows(FormControls& c)
{
    for (const SlotRow& row : slotRows()) {
        QGroupBox* group = c.*row.group;
        const RowGeometry g = rowGeometry(row.kind);
        const int top = rowTop(row.row);
        // Corner rows carry -1, which must not reach the Label3 array; buildCornerCaptions makes
        // their captions in the groups between the corners.
        if (row.caption >= 0) {
            QLabel* caption =
                makeLabel(group, indexedName("Label3", row.caption), LabelKind::Caption, label3Caption(row.caption));
            placeTwips(caption, g.captionLeft, top, g.captionWidth, RowHeight);
            c.Label3[row.caption] = caption;
        }
        QLabel* value = makeLabel(group, indexedName("Label1", row.slot), LabelKind::Value);
        // The label's own text is a value, so the description says which slot it belongs to.
        value->setAccessibleDescription(slotDisplayName(row.slot));
        placeTwips(value, g.valueLeft, top, ValueWidth, RowHeight);
        c.Label1[row.slot] = value;
        c.CmdDec[row.slot] = makeStepButton(group, "CmdDec", row.slot, "<", "down", g.decLeft, top);
        c.CmdInc[row.slot] = makeStepButton(group, "CmdInc", row.slot, ">", "up", g.incLeft, top);
    }
    // The ride height caption spans the row from the group's edge, centred.
    for (int index : {14, 17}) {
        c.Label3[index]->setAlignment(Qt::AlignCenter);
        // Replaces the place given in the loop above: the left edge moves from 120 to 0 while the
        // right edge stays at 1812, still clear of the value at 1920.
        placeTwips(c.Label3[index], 0, rowTop(3), 120 + 1692, RowHeight);
    }
    for (int gear = 1; gear <= 6; ++gear) {
        // Exists only once the loop over slotRows has run, so this styling cannot move above it.
        QLabel* digit = c.Label3[41 + gear];
        digit->setAlignment(Qt::AlignCenter);
        setTextColour(digit, captionColour(CaptionColour::Red));
    }
}

// Labels 0 to 5 go to the front group and 6 to 11 to the rear. Index 8 lands in Rear at row 8 % 6
// + 1 = 3, level with the third row of both rear corners, so one caption serves the left and right
// values.
void buildCornerCaptions(FormControls& c)
{
    for (int index = 0; index < 12; ++index) {
        QGroupBox* group = index < 6 ? c.Front : c.Rear;
        QLabel* caption = makeLabel(group, indexedName("Label3", index), LabelKind::Caption, label3Caption(index));
        caption->setAlignment(Qt::AlignCenter);
        placeTwips(caption, 120, rowTop(index % 6 + 1), 1692, RowHeight);
        c.Label3[index] = caption;
    }
}

void buildDrivetrain(FormControls& c)
{
    // The ratio uses the gear's slot number in Label2 and the same row in its own group, so gear 3
    // has its set in Label1 and its ratio in Label2, both at 44 and on one line.
    for (int gear = 1; gear <= 6; ++gear) {
        QLabel* ratio = makeLabel(c.Ratios, indexedName("Label2", 41 + gear), LabelKind::Value);
        ratio->setAccessibleDescription(QString("Gear %1 Overall Ratio").arg(gear));
        placeTwips(ratio, 120, rowTop(gear), ValueWidth, RowHeight);
        c.Label2[41 + gear] = ratio;
    }

    // One line of the locking group: caption, list and, for two of the three, a percentage. The
    // three indexes belong to different arrays and follow no common formula, so they are written
    // out.
    struct LockingRow
    {
        int captionIndex;
        int comboIndex;
        int percentIndex; // Label2 index, or -1
        QString percentDescription;
    };
    // The Label2 indexes run against the row order: the first row has 50, the second 49. The
    // captions use Label1 indexes from 108, well apart from the slot values in the same array.
    const LockingRow locking[] = {{108, 1, 50, editing::PowerLockingCaption},
                                  {109, 2, 49, editing::CoastLockingCaption},
                                  {110, 3, -1, QString()}};
    for (int k = 0; k < 3; ++k) {
        const LockingRow& row = locking[k];
        const int top = rowTop(k + 1);
        // The same text serves as the visible caption and as the list's accessible description, so
        // the two cannot differ.
        const QString& text = editing::drivetrainCaption(row.comboIndex);
        QLabel* caption =
            makeLabel(c.DifferentialLocking, indexedName("Label1", row.captionIndex), LabelKind::Caption, text);
        placeTwips(caption, 120, top, 972, RowHeight);
        c.Label1[row.captionIndex] = caption;
        c.Combo1[row.comboIndex] =
            makeCombo(c.DifferentialLocking, indexedName("Combo1", row.comboIndex), text, 1320, top, 735, RowPitch);
        if (row.percentIndex >= 0) {
            QLabel* percent =
                makeLabel(c.DifferentialLocking, indexedName("Label2", row.percentIndex), LabelKind::Value);
            percent->setAccessibleDescription(row.percentDescription);
            // Ends at 2160 + 492 = 2652, in line with the right edge of the differential list
            // below, at 1800 + 852.
            placeTwips(percent, 2160, top, 492, RowHeight);
            c.Label2[row.percentIndex] = percent;
        }
    }

    const QString& differential = editing::drivetrainCaption(0);
    QLabel* ratioCaption =
        makeLabel(c.DifferentialGearing, indexedName("Label1", 107), LabelKind::Caption, differential);
    placeTwips(ratioCaption, 120, rowTop(1), 1215, RowHeight);
    c.Label1[107] = ratioCaption;
    // This list stands alone in its group, so it can take the full row height without covering a
    // neighbour.
    c.Combo1[0] =
        makeCombo(c.DifferentialGearing, indexedName("Combo1", 0), differential, 1800, rowTop(1), 852, RowHeight);
}

void buildTopRow(FormControls& c)
{
    struct ComboSpec
    {
        QComboBox* FormControls::*member;
        const char* name;
        GroupMember group;
        int left, width;
        const char* description;
    };
    // Lists in one frame are spaced by hand, 108 twips apart: in ModYearFrame they cover 120 to
    // 1092, 1200 to 4572 and 4680 to 5292. Widening one means moving or narrowing those after it.
    const ComboSpec combos[] = {
        {&FormControls::Combo7, "Combo7", &FormControls::Frame3, 120, 3012, "Install Directory"},
        // Wide enough for the longest mod name ("1969EX") beside its arrow; the chassis box gives the room.
        {&FormControls::Combo2, "Combo2", &FormControls::ModYearFrame, 120, 972, "Mod"},
        {&FormControls::Combo3, "Combo3", &FormControls::ModYearFrame, 1200, 3372, "Chassis"},
        {&FormControls::Combo6, "Combo6", &FormControls::ModYearFrame, 4680, 612, "Formula"},
        {&FormControls::Combo4, "Combo4", &FormControls::PlayerFrame, 120, 2052, "Player"},
        {&FormControls::Combo5, "Combo5", &FormControls::PlayerFrame, 2280, 1332, "Track"},
    };
    // No height is passed, so makeCombo takes it from the font.
    for (const ComboSpec& layout : combos)
        c.*layout.member = makeCombo(c.*layout.group, layout.name, layout.description, layout.left, 240, layout.width);

    c.Label4 = makeLabel(c.SetupFileFrame, "Label4", LabelKind::Caption);
    c.Label4->setAccessibleDescription("Setup File");
    // Wide enough for any file name; without a border it looks the same as a box sized to its text.
    placeTwips(c.Label4, 120, 240, 2892 - 240, RowHeight);
    // Placed beside the name once there is a name and notes to show.
    c.LabelNotes = makeLabel(c.SetupFileFrame, "LabelNotes", LabelKind::Caption);
    c.LabelNotes->setAccessibleDescription("Setup Notes");
    c.LabelNotes->setStyleSheet(QStringLiteral("font-style: italic"));
    placeTwips(c.LabelNotes, 120, 240, 0, RowHeight);

    const struct
    {
        const char* caption;
        int left, width;
    } options[2] = {{"English", 240, 852}, {"Metric", 1200, 732}};
    // The index is the unit: 0 English, 1 Metric. Radio buttons with the same parent exclude each
    // other, so no button group is needed.
    for (int i = 0; i < 2; ++i) {
        auto* option = control(new QRadioButton(options[i].caption, c.UnitOptions), indexedName("OptUnits", i));
        option->setAccessibleName(options[i].caption);
        placeTwips(option, options[i].left, 240, options[i].width, RowHeight);
        c.OptUnits[i] = option;
    }
    // Has to agree with label3Caption, which asks for the captions of unit 0; a different start
    // here would show captions in the wrong unit.
    c.OptUnits[0]->setChecked(true);
}

void buildEditOptions(FormControls& c)
{
    struct CheckSpec
    {
        QCheckBox* FormControls::*member;
        const char* name;
        const char* caption;
        int top, width;
        const char* tooltip;
    };
    // Boxes stand 600 twips apart and are 372 high, room for a caption that wraps. The last ends
    // at 2160 + 372 = 2532, within the group's 2775.
    const CheckSpec boxes[] = {
        {&FormControls::AsymmetricCheck, "AsymmetricCheck", "Asymmetric Adjust", 360, 1212,
         "Left and right sides can differ"},
        {&FormControls::FineCheck, "FineCheck", "Fine Adjust", 960, 1212, "Up and down edits are smaller"},
        {&FormControls::RollBarConstTotal, "RollBarConstTotal", "Constant Rollbars", 1560, 1212,
         "Total roll bar stiffness is constant"},
        {&FormControls::SpringStiffnessProportional, "SpringStiffnessProportional", "Proportional Springs", 2160, 1215,
         "Spring stiffness proportional to weight distribution"},
    };
    for (const CheckSpec& layout : boxes) {
        auto* box = control(new WrappingCheckBox(layout.caption, c.EditOption2), layout.name);
        box->setToolTip(layout.tooltip);
        box->setAccessibleName(layout.caption);
        placeTwips(box, 120, layout.top, layout.width, 372);
        c.*layout.member = box;
    }
}

void buildCharts(FormControls& c)
{
    struct ChartSpec
    {
        PictureArea* FormControls::*member;
        const char* name;
        GroupMember group;
        const char* tooltip;
        const char* description;
    };
    const ChartSpec charts[] = {
        {&FormControls::PictureChart, "PictureChart", &FormControls::Frame1,
         "Torque in Lbs/Ft (blue), Horsepower (green)", "Torque and Horsepower Chart"},
        {&FormControls::PictureChart2, "PictureChart2", &FormControls::Frame2,
         "Torque in blue, Horsepower in green. Max RPM in red", "Torque and Horsepower Bands Chart"},
    };
    for (const ChartSpec& layout : charts) {
        auto* picture = control(new PictureArea(c.*layout.group), layout.name);
        setControlFont(picture, ChartFontPointSize);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setBackColor(QColor(255, 255, 255));
        picture->setForeColor(QColor(0, 0, 0));
        picture->setToolTip(layout.tooltip);
        picture->setAccessibleName(layout.description);
        placeTwips(picture, 120, 240, 4212, 3132);
        // Comes after the font, colours and size have been set.
        picture->clear();
        c.*layout.member = picture;
    }
    // The line is a child of the second chart, so it can be made only after the loop. It paints
    // nothing until setLine gives it two different end points.
    c.MaxSpeed = new LineElement(c.PictureChart2);
    c.MaxSpeed->setObjectName("MaxSpeed");
    c.MaxSpeed->setColor(QColor(255, 0, 0));
    c.MaxSpeed->setLineWidth(3);
}

void buildTopLine(FormControls& c)
{
    c.TopLine = new QFrame(c.client);
    c.TopLine->setObjectName("TopLine");
    c.TopLine->setFrameShape(QFrame::HLine);
    c.TopLine->setFrameShadow(QFrame::Plain);
    c.TopLine->setLineWidth(1);
    // Runs along the top edge of the client area over its full design width.
    placeLineTwips(c.TopLine, QLine(0, 0, ClientWidthTwips, 0), 1);
}

void buildStatusBar(QMainWindow& window, FormControls& c)
{
    QStatusBar* bar = window.statusBar();
    bar->setObjectName("StatusBar");
    bar->setAccessibleName("Status Bar");
    bar->setSizeGripEnabled(true);
    // A long path loses its middle, not the track at its end.
    c.SaveTarget = new ElidingLabel(bar);
    c.SaveTarget->setObjectName("SaveTarget");
    // Permanent widgets are not covered by the status bar's temporary messages. The stretch of 1
    // lets the label take the spare width.
    bar->addPermanentWidget(c.SaveTarget, 1);
}

} // namespace

// Returns the struct by value, which is enough because it holds pointers: the widgets stay where
// they are, and the keyboard filters copy the pointers they need rather than keep a reference to
// c.
FormControls buildMainWindow(QMainWindow& window)
{
    FormControls c;
    c.window = &window;
    window.setObjectName("StartupForm");
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    window.setWindowIcon(programIcon());

    c.client = new QWidget;
    c.client->setObjectName("Client");
    setControlFont(c.client);
    // Starts at the design size, scale 1, so that the positions given during the build and the
    // area around it begin from the same measure.
    c.client->resize(scaledClientSize(1.0f));
    // The user sizes the window; the area scales the design inside it, and scrolls where the window is
    // smaller than the smallest readable scale.
    auto* scroller = new QScrollArea(&window);
    scroller->setObjectName("ScrollArea");
    scroller->setFrameShape(QFrame::NoFrame);
    // Makes the scroll area resize its content with the window. Without it the content would keep
    // its first size and the design would not scale.
    scroller->setWidgetResizable(true);
    // Tab goes from control to control, not to the scroll area; it scrolls to the control that has the focus.
    scroller->setFocusPolicy(Qt::NoFocus);
    c.scaledArea = new ScaledArea(scroller, c.client);
    c.scaledArea->setObjectName("ScaledArea");
    c.scaledArea->resize(c.client->size());
    scroller->setWidget(c.scaledArea);
    window.setCentralWidget(scroller);

    // The menu and the status bar need only the window and may come in any order. From buildGroups
    // on, each step needs the members set by that call.
    buildMainMenu(window, c);
    buildStatusBar(window, c);
    buildTopLine(c);
    buildGroups(c.client, c);
    buildTopRow(c);
    buildCornerCaptions(c);
    buildSlotRows(c);
    buildDrivetrain(c);
    buildEditOptions(c);
    buildCharts(c);
    colourGroupCaptions(c);
    // Must follow every step that adds a control: it uses the labels, buttons and lists directly
    // and sets the Tab order from the children the groups have at this moment. A control added
    // later would get no place in that order.
    enableKeyboardRows(c);
    c.scaledArea->styleControls();
    return c;
}

} // namespace tw
