/*
 * Builds the main window anew for each test and compares it with fixed tables of names, accessible
 * texts, parents, captions, colours, pixel positions and menus. Qt Test calls init before each
 * test function, and before each row of a data-driven one, and cleanup after it. The _data
 * functions run before init, so they may only fill tables and must not touch m_window or m_c. The
 * data-driven tests find widgets by object name, while the others use the pointers in m_c.
 */
#include "common/TestRegistry.h"

#include "core/setup/SlotNames.h"
#include "core/setup/SlotTable.h"
#include "gui/ui/ControlStyle.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/PictureArea.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tw;

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stepButtonsExistExactlyForSlotsWithButtons();
    void accessibleNames_data();
    void accessibleNames();
    void slotRowsSitInTheirGroups_data();
    void slotRowsSitInTheirGroups();
    void captionsAndTooltips_data();
    void captionsAndTooltips();
    void captionColoursStayOnTheCaption();
    void designGeometry_data();
    void designGeometry();
    void windowCanBeResizedAndMaximised();
    void dropDownsArePickOnly();
    void menuStructure();

private:
    // Owned by the test: created in init, deleted in cleanup, null in between.
    QMainWindow* m_window = nullptr;
    // Pointers to the controls of m_window, to be used only between init and cleanup.
    FormControls m_c;
};

void MainWindowTest::init()
{
    m_window = new QMainWindow;
    m_c = buildMainWindow(*m_window);
}

void MainWindowTest::cleanup()
{
    // Deleting the window deletes its child widgets too. m_c keeps the old pointers until the next
    // init replaces them.
    delete m_window;
    m_window = nullptr;
}

void MainWindowTest::stepButtonsExistExactlyForSlotsWithButtons()
{
    // Covers all slots, so a button or value label that turns up at a slot without step buttons
    // fails as surely as a missing one.
    for (int slot = 0; slot < setupslots::SlotCount; ++slot) {
        const bool expected = setupslots::hasStepButtons(slot);
        QCOMPARE(m_c.CmdInc[slot] != nullptr, expected);
        QCOMPARE(m_c.CmdDec[slot] != nullptr, expected);
        QCOMPARE(m_c.Label1[slot] != nullptr, expected);
        // The entries of such a slot are null, so nothing below may be read for it.
        if (!expected)
            continue;
        // The index in the name is the slot itself: slot 26 gives CmdInc_26, CmdDec_26 and
        // Label1_26. The data-driven tests rely on these names to find their widgets.
        QCOMPARE(m_c.CmdInc[slot]->objectName(), QString("CmdInc_%1").arg(slot));
        QCOMPARE(m_c.CmdDec[slot]->objectName(), QString("CmdDec_%1").arg(slot));
        QCOMPARE(m_c.Label1[slot]->objectName(), QString("Label1_%1").arg(slot));
        QCOMPARE(m_c.CmdInc[slot]->text(), QString(">"));
        QCOMPARE(m_c.CmdDec[slot]->text(), QString("<"));
        QVERIFY(m_c.CmdInc[slot]->font().bold());
        QCOMPARE(m_c.Label1[slot]->alignment(), Qt::AlignCenter);
        QCOMPARE(m_c.Label1[slot]->frameShape(), QFrame::Box);
        // Qt reports an accessible name in place of a label's text. With the name left empty the
        // value itself is read out, and the slot's name goes into the description.
        QVERIFY(m_c.Label1[slot]->accessibleName().isEmpty());
        QCOMPARE(m_c.Label1[slot]->accessibleDescription(), slotDisplayName(slot));
    }
    // The other arrays: every index the handlers use is there under its indexed name, the rest is empty.
    const std::pair<QLabel* const*, std::vector<int>> arrays[] = {
        {m_c.Label1.data(), {107, 108, 109, 110}},
        {m_c.Label2.data(), {42, 43, 44, 45, 46, 47, 49, 50}},
    };
    // names[a] goes with arrays[a], so both lists must keep the same order, and the 2 in the loop
    // is their length.
    const char* names[] = {"Label1", "Label2"};
    for (int a = 0; a < 2; ++a)
        for (int index : arrays[a].second)
            QCOMPARE(arrays[a].first[index]->objectName(), QString("%1_%2").arg(names[a]).arg(index));
    // Label3 is filled at 0 to 22 and at 42 to 47. Entries 23 to 41, and whatever follows 47, must
    // be null.
    for (int index = 0; index < Label3Count; ++index)
        QCOMPARE(m_c.Label3[index] != nullptr, index <= 22 || (index >= 42 && index <= 47));
    // 48 is the gap between 47 and 49 in the list above, and 0 lies before its first index.
    QVERIFY(!m_c.Label2[48] && !m_c.Label2[0]);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_c.Combo1[i]->objectName(), QString("Combo1_%1").arg(i));
    QCOMPARE(m_c.OptUnits[0]->objectName(), QString("OptUnits_0"));
    // OptUnits_1 is the button captioned "Metric", so a new window starts with the other unit.
    QVERIFY(m_c.OptUnits[0]->isChecked());
    QVERIFY(!m_c.OptUnits[1]->isChecked());
}

void MainWindowTest::accessibleNames_data()
{
    // Buttons and the check box carry a name and no description; value labels and lists carry a
    // description and no name. The empty column is compared too, so a text in the wrong property
    // fails.
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("LF pressure up") << "CmdInc_0"
                                    << "LF Tire Pressure up"
                                    << "";
    QTest::newRow("RR bump rubber down") << "CmdDec_23"
                                         << "RR Bump Rubber down"
                                         << "";
    QTest::newRow("rear roll bar") << "CmdDec_27"
                                   << "Rear Roll Bar Stiffness down"
                                   << "";
    // The gear number is the slot less 41: 45 - 41 = 4. Likewise Label3_47 has the caption "6" in
    // captionsAndTooltips_data.
    QTest::newRow("gear 4") << "CmdInc_45"
                            << "Gear 4 up"
                            << "";
    QTest::newRow("rear wing value") << "Label1_34"
                                     << ""
                                     << "Rear Wing";
    QTest::newRow("power locking") << "Label2_50"
                                   << ""
                                   << "Power Locking Percent";
    QTest::newRow("power angle list") << "Combo1_1"
                                      << ""
                                      << "Power Angle";
    QTest::newRow("track list") << "Combo5"
                                << ""
                                << "Track";
    QTest::newRow("check box") << "FineCheck"
                               << "Fine Adjust"
                               << "";
}

void MainWindowTest::accessibleNames()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // Searches the whole tree below the window, not just direct children. A wrong name gives null,
    // and the check after it ends the row before the pointer is used.
    auto* widget = m_window->findChild<QWidget*>(objectName);
    QVERIFY(widget);
    QCOMPARE(widget->accessibleName(), name);
    QCOMPARE(widget->accessibleDescription(), description);
}

void MainWindowTest::slotRowsSitInTheirGroups_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("rowTopPixels");
    // The tops are measured from the top of the group and lie 16 pixels apart, starting at 16: the
    // first row is at 16, the third at 48 and the sixth at 96.
    const std::tuple<const char*, const char*, int> rows[] = {{"Label1_0", "LeftFront", 16},
                                                              {"Label1_5", "RightFront", 32},
                                                              {"Label1_22", "LeftRear", 96},
                                                              {"Label1_23", "RightRear", 96},
                                                              {"Label1_24", "Front2", 16},
                                                              {"Label1_29", "Rear2", 48},
                                                              {"Label1_30", "Fuel", 16},
                                                              {"Label1_31", "Steering", 16},
                                                              {"Label1_32", "BrakeBalance", 16},
                                                              {"Label1_34", "Wings", 32},
                                                              {"Label1_47", "GearSets", 96},
                                                              {"Label2_44", "Ratios", 48},
                                                              {"Label3_3", "Front", 64},
                                                              {"Label3_11", "Rear", 96},
                                                              {"Label3_16", "Rear2", 32},
                                                              {"Label3_45", "GearSets", 64},
                                                              {"Combo1_0", "DifferentialGearing", 16},
                                                              {"Combo1_3", "DifferentialLocking", 48},
                                                              {"Label2_49", "DifferentialLocking", 32},
                                                              {"Combo6", "ModYearFrame", 16},
                                                              {"PictureChart2", "Frame2", 16},
                                                              {"SpringStiffnessProportional", "EditOption2", 144}};
    // The object name also serves as the row's name, so a failure report says which widget was
    // wrong.
    for (const auto& [name, group, top] : rows)
        QTest::newRow(name) << name << group << top;
}

void MainWindowTest::slotRowsSitInTheirGroups()
{
    QFETCH(QString, objectName);
    QFETCH(QString, group);
    QFETCH(int, rowTopPixels);
    auto* widget = m_window->findChild<QWidget*>(objectName);
    QVERIFY(widget);
    // The group must be the direct parent. This also gives the next check its meaning, as y()
    // counts from the parent's top edge.
    QCOMPARE(widget->parentWidget()->objectName(), group);
    QCOMPARE(widget->y(), rowTopPixels);
}

void MainWindowTest::captionsAndTooltips_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    // An empty tooltip means that the widget must have none, and an empty caption that it shows no
    // text.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"ModYearFrame", "Mod, Chassis, and Formula", "Mod Year for open and save...sets file extension"},
        {"PlayerFrame", "Player and Track Directories", "Player and track directories for open and save"},
        {"SetupFileFrame", "Setup File", "Currently loaded setup file name"},
        {"UnitOptions", "Display Option", "Display in English or Metric units"},
        {"DifferentialLocking", "Diff Settings and Locking Percent", ""},
        {"Frame2", "90% Torque and Horsepower Bands Versus MPH", ""},
        {"Front2", "Front", ""},
        {"AsymmetricCheck", "Asymmetric Adjust", "Left and right sides can differ"},
        {"RollBarConstTotal", "Constant Rollbars", "Total roll bar stiffness is constant"},
        {"SpringStiffnessProportional", "Proportional Springs", "Spring stiffness proportional to weight distribution"},
        {"OptUnits_1", "Metric", ""},
        {"Label3_0", "Tire Pressure, psi", ""},
        {"Label3_7", "Wheel Rate, lbs/in", ""},
        {"Label3_13", "Roll Bar Stiffness, lbs/in", ""},
        {"Label3_17", "Static Ride Height, in", ""},
        {"Label3_18", "Fuel Level, gals", ""},
        {"Label3_20", "Front Brake Bias, %", ""},
        {"Label3_22", "Rear Wing, deg", ""},
        {"Label3_47", "6", ""},
        {"Label1_107", "Differential Ratio", ""},
        {"Label1_110", "Clutches", ""},
        {"PictureChart", "", "Torque in Lbs/Ft (blue), Horsepower (green)"},
        {"PictureChart2", "", "Torque in blue, Horsepower in green. Max RPM in red"},
    };
    for (const auto& [name, caption, tooltip] : rows)
        QTest::newRow(name) << name << caption << tooltip;
}

void MainWindowTest::captionsAndTooltips()
{
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    auto* widget = m_window->findChild<QWidget*>(objectName);
    QVERIFY(widget);
    QString text;
    // None of these three classes derives from another, so the order of the casts does not matter.
    // Check boxes and radio buttons come in as QAbstractButton. For any other widget the text
    // stays empty, which matches only a row without a caption.
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        text = group->title();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    QCOMPARE(text, caption);
    QCOMPARE(widget->toolTip(), tooltip);
}

void MainWindowTest::captionColoursStayOnTheCaption()
{
    const QColor red(255, 0, 0);
    // The cast is not checked at run time, so pass only groups that are built as CaptionGroupBox.
    auto caption = [](QGroupBox* group) { return static_cast<CaptionGroupBox*>(group)->captionColour(); };
    QCOMPARE(caption(m_c.Frame1), red);
    // Each of the two expected colours comes from captionColour itself, so the check holds under
    // any desktop palette.
    QCOMPARE(caption(m_c.LeftFront), captionColour(CaptionColour::Desktop));
    QCOMPARE(caption(m_c.Frame3), captionColour(CaptionColour::Normal));
    // The digit of slot 42 is red through its own palette, while the value label of the same slot,
    // checked last, keeps the normal colour.
    QCOMPARE(m_c.Label3[42]->palette().color(QPalette::WindowText), red);
    // Controls inside coloured groups keep normal text.
    QCOMPARE(m_c.Label1[108]->palette().color(QPalette::WindowText), captionColour(CaptionColour::Normal));
    QCOMPARE(m_c.FineCheck->palette().color(QPalette::WindowText), captionColour(CaptionColour::Normal));
    QCOMPARE(m_c.Label1[42]->palette().color(QPalette::WindowText), captionColour(CaptionColour::Normal));
}

void MainWindowTest::designGeometry_data()
{
    QTest::addColumn<QString>("objectName");
    // Left, top, width and height, with the position counted from the parent widget and not from
    // the window.
    QTest::addColumn<QRect>("pixels");
    // twips / 15, rounded
    QTest::newRow("Wings") << "Wings" << QRect(352, 56, 193, 57);
    QTest::newRow("Frame2") << "Frame2" << QRect(552, 288, 297, 233);
    // 255 twips / 15 = 17 pixels. With rows 16 pixels apart, a control 17 pixels high overlaps the
    // row below by one pixel.
    QTest::newRow("corner >") << "CmdInc_0" << QRect(72, 16, 17, 17);
    QTest::newRow("axle value") << "Label1_26" << QRect(128, 32, 41, 17);
    QTest::newRow("small <") << "CmdDec_30" << QRect(144, 16, 17, 17);
    QTest::newRow("gear digit") << "Label3_42" << QRect(8, 16, 17, 17);
    QTest::newRow("ride height caption") << "Label3_14" << QRect(0, 48, 121, 17);
    QTest::newRow("percent") << "Label2_50" << QRect(144, 16, 33, 17);
    QTest::newRow("edit option") << "FineCheck" << QRect(8, 64, 81, 25);
    QTest::newRow("Metric") << "OptUnits_1" << QRect(80, 16, 49, 17);
    // PlotXyTest works out its axes for a picture of this same size, 281 by 209, so a change here
    // leaves its numbers describing another chart.
    QTest::newRow("chart") << "PictureChart" << QRect(8, 16, 281, 209);
    // As wide as the client area that windowCanBeResizedAndMaximised expects, 864 pixels.
    QTest::newRow("top line") << "TopLine" << QRect(0, 0, 864, 1);
}

void MainWindowTest::designGeometry()
{
    QFETCH(QString, objectName);
    QFETCH(QRect, pixels);
    auto* widget = m_window->findChild<QWidget*>(objectName);
    QVERIFY(widget);
    // The window has not been shown, so the geometry must be in place as soon as buildMainWindow
    // returns.
    QCOMPARE(widget->geometry(), pixels);
}

void MainWindowTest::windowCanBeResizedAndMaximised()
{
    // Read before show(), so this is the size the window is built with, not one the desktop gave
    // it.
    QCOMPARE(m_c.client->size(), QSize(864, 554));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(!m_window->windowIcon().isNull());
    m_window->show();
    // show() returns before the window is on screen, so wait until the window system has exposed
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // A window of fixed size has equal minimum and maximum sizes, so any difference means that it
    // can be resized.
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());
}

void MainWindowTest::dropDownsArePickOnly()
{
    const QList<QComboBox*> combos = m_window->findChildren<QComboBox*>();
    // The search goes through all levels of the window, so a drop-down added anywhere changes this
    // count.
    QCOMPARE(combos.size(), 10);
    for (const QComboBox* combo : combos)
        QVERIFY2(!combo->isEditable(), qPrintable(combo->objectName()));
}

void MainWindowTest::menuStructure()
{
    // Gives each entry as object name, space, text, with "-" for a separator. A submenu appears
    // through its own action, which therefore needs an object name as well: "MnuSaveAsFormat Save
    // As &Format".
    auto describe = [](const QMenu* menu) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << (action->isSeparator() ? QString("-") : action->objectName() + " " + action->text());
        return items;
    };
    QStringList bar;
    for (const QAction* action : m_window->menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, QStringList({"&File", "&Edit", "&Tools", "&Help"}));
    // Whole lists are compared, so the order, the separators, the "&" access keys and the dots all
    // count.
    QCOMPARE(describe(m_c.MnuFile),
             QStringList({"MnuOpen &Open...", "MnuSetupLibrary Setup &Library...", "MnuCompare &Compare With...",
                          "MnuHistory &History...", "-", "MnuSave &Save", "MnuSaveAs Save &As...", "MnuNew &New", "-",
                          "MnuRevert &Revert To Default", "-", "MnuExport &Export Text File", "-", "MnuExit E&xit"}));
    QCOMPARE(describe(m_c.MnuTools),
             QStringList({"MnuAddInstall &Add Install", "MnuDeleteInstall &Delete Install", "-",
                          "MnuImportChassis Import &Chassis...", "MnuImportDrivetrain Import D&rivetrain...", "-",
                          "MnuReverse Re&verse Chassis Settings", "-", "MnuSaveAsFormat Save As &Format", "-",
                          "MnuGearingSheet &Gearing Sheet"}));
    QCOMPARE(describe(m_c.MnuSaveAsFormat),
             QStringList({"MnuShortFormat &Short Format", "MnuLongFormat &Long Format"}));
    QCOMPARE(describe(m_c.MnuHelp),
             QStringList({"MnuHelp2 &Help", "MnuShortcuts &Keyboard Shortcuts", "MnuAbout &About"}));
    // The keys are all different. If two enabled actions in one window shared a key, Qt would call
    // it ambiguous and trigger neither.
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {m_c.MnuOpen, QKeySequence("Ctrl+O")},
        {m_c.MnuSave, QKeySequence("Ctrl+S")},
        {m_c.MnuSaveAs, QKeySequence("Ctrl+Shift+S")},
        {m_c.MnuExport, QKeySequence("Ctrl+E")},
        {m_c.MnuHelp2, QKeySequence("F1")},
        {m_c.MnuExit, QKeySequence("Ctrl+Q")},
        {m_c.MnuSetupLibrary, QKeySequence("Ctrl+L")},
        {m_c.MnuCompare, QKeySequence("Ctrl+D")},
        {m_c.MnuHistory, QKeySequence("Ctrl+H")},
        {m_c.MnuNew, QKeySequence("Ctrl+N")},
    };
    for (const auto& [action, keys] : shortcuts)
        QCOMPARE(action->shortcut(), keys);
    // Both formats can be checked, and a new window starts with the long one alone.
    QVERIFY(m_c.MnuShortFormat->isCheckable() && !m_c.MnuShortFormat->isChecked());
    QVERIFY(m_c.MnuLongFormat->isCheckable() && m_c.MnuLongFormat->isChecked());
}

TW_TEST(MainWindowTest)
#include "MainWindowTest.moc"
