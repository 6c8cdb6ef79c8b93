// The race engineer's three windows beside a started main window: opened from Tools > Race Engineer,
// following a step click, each putting its change in as one undo step (Set Fuel Level, Use, Apply, the
// last opening the compare window against the setup before it, every changed value valid); and the
// command line printing what each window shows for the same file.
#include "common/CliProcess.h"
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include "core/document/SetupCommands.h"
#include "core/files/SetupValidation.h"
#include "gui/tools/ChassisNumbersWindow.h"
#include "gui/tools/CompareWindow.h"
#include "gui/tools/FuelWindow.h"
#include "gui/tools/HandlingClinicWindow.h"
#include "gui/window/DocumentHistory.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace tw::test {

namespace {

// Serves both as the chassis a window is started with and as the row picked in Combo3, so the two
// numberings must agree.
constexpr int16_t Lotus = 5;

// Triggers the menu action with this object name and returns the first W found among the form's
// children, or null if none was created. It only finds windows that the form owns. A wrong item
// name ends the run through qFatal, because a template helper returning a value cannot use
// QVERIFY.
template <typename W> W* open(EditorWindow& w, const char* item)
{
    auto* action = w.form->findChild<QAction*>(QLatin1String(item));
    if (!action)
        qFatal("no menu item %s", item);
    action->trigger();
    return w.form->findChild<W*>();
}

// The stack's count includes steps already undone, so the tests compare it before and after an
// action and not after an undo.
QUndoStack& undo(EditorWindow& w)
{
    return w.form->history().stack();
}

// Empty lines are dropped so that the final newline adds no entry. The window's text is split
// without that, so a blank line inside it would make the comparison fail.
QStringList cliLines(const QStringList& arguments)
{
    return test::cliOutput(arguments).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class EngineerWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void menuOpensWindowsThatFollowTheSetup()
    {
        EditorWindow w({.chassis = Lotus});
        w.form->show();
        auto* menu = w.form->findChild<QMenu*>("MnuRaceEngineer");
        QVERIFY(menu);
        QCOMPARE(menu->menuAction()->text(), "Race &Engineer");
        auto* fuel = open<FuelWindow>(w, "MnuFuel");
        auto* numbers = open<ChassisNumbersWindow>(w, "MnuChassisNumbers");
        auto* clinic = open<HandlingClinicWindow>(w, "MnuHandlingClinic");
        QVERIFY(fuel && numbers && clinic);
        // The parent has to be the form, since open() and the later lookups search its children.
        for (QDialog* window : std::initializer_list<QDialog*>{fuel, numbers, clinic}) {
            QVERIFY(window->isVisible());
            QVERIFY(!window->isModal());
            QCOMPARE(window->parentWidget(), w.form.get());
        }
        // Opening again brings the same window forward.
        QCOMPARE(open<FuelWindow>(w, "MnuFuel"), fuel);
        // The pointer comparison alone would miss a second window, as findChild returns just one
        // match; the count rules it out.
        QCOMPARE(w.form->findChildren<FuelWindow*>().size(), 1);

        QCOMPARE(numbers->table()->item(6, 1)->text(), "3.25 Hz");
        // The frequency goes with the square root of the rate: 3.25 x sqrt(290 / 300) is about
        // 3.19. Rows 6 and 7 both show it because the right side moves with the left.
        w.down(4); // LF wheel rate 300 -> 290, RF follows
        QCOMPARE(numbers->table()->item(6, 1)->text(), "3.19 Hz");
        QCOMPARE(numbers->table()->item(7, 1)->text(), "3.19 Hz");
        QVERIFY(!numbers->table()->item(6, 1)->toolTip().isEmpty());

        fuel->perLap()->setValue(1.5);
        // One lap is added to those asked for, hence 32 and not 31.
        fuel->laps()->setValue(31); // 32 x 1.5 = 48: the tank
        QVERIFY(fuel->resultText().contains("Fuel to load: 48 gals"));
        // The window is open while the units change, so its figures must be converted in place: 48
        // x 3.7854 = 181.7, shown as 182.
        w.metric(true);
        QCOMPARE(fuel->perLap()->value(), 5.68); // 1.5 x 3.7854, the same fuel in litres
        QVERIFY(fuel->resultText().contains("Fuel to load: 182 ltrs"));
    }

    void fuelFiguresAreKeptPerCar()
    {
        EditorWindow w({.chassis = Lotus});
        w.form->show();
        auto* fuel = open<FuelWindow>(w, "MnuFuel");
        fuel->perLap()->setValue(1.7);
        fuel->lapTime()->setValue(84.5);
        w.pickDiscarding(w.controls().Combo3, 0); // the Brabham: nothing remembered yet
        fuel->perLap()->setValue(1.2);
        w.pickDiscarding(w.controls().Combo3, Lotus);
        QCOMPARE(fuel->perLap()->value(), 1.7);
        QCOMPARE(fuel->lapTime()->value(), 84.5);
        w.metric(true);
        QCOMPARE(fuel->perLap()->value(), 6.44); // 1.7 x 3.7854
        // The Brabham's figure was typed in gallons before the units changed, so this checks that
        // a remembered figure is converted when it is recalled.
        w.pickDiscarding(w.controls().Combo3, 0);
        QCOMPARE(fuel->perLap()->value(), 4.54); // 1.2 x 3.7854
    }

    void eachChangeIsOneUndoStep()
    {
        EditorWindow w({.chassis = Lotus});
        w.form->show();
        auto* fuel = open<FuelWindow>(w, "MnuFuel");
        fuel->perLap()->setValue(1.4);
        fuel->laps()->setValue(20);
        // Taken before both clicks on the set button. The first leaves the fuel at 30 and must add
        // no step, so the two clicks together raise the count by one.
        const int before = int(undo(w).count());
        fuel->setButton()->click();
        QCOMPARE(w.current(30), 30.0f); // 21 x 1.4 = 29.4: 30, the default's own level, nothing to do
        fuel->laps()->setValue(25);     // 26 x 1.4 = 36.4: 37
        fuel->setButton()->click();
        QCOMPARE(w.current(30), 37.0f);
        QCOMPARE(int(undo(w).count()), before + 1);
        QCOMPARE(undo(w).undoText(), "Set Fuel Level");
        // The setup now holds the advised 37, so there is nothing left to set.
        QVERIFY(!fuel->setButton()->isEnabled());

        auto* numbers = open<ChassisNumbersWindow>(w, "MnuChassisNumbers");
        numbers->frequency()->setValue(2.5);
        numbers->useButton()->click();
        // 37 gallons aboard: (1278.681 + 228.497) x 0.38 / 2 = 286.364 lb; x (2 pi 2.5)^2 / 386.0886 = 183.0.
        QCOMPARE(w.current(4), 180.0f);
        // The computed 183.0 goes in as 180, in line with the steps of 10 that the wheel rate
        // moves in. With symmetric sides, one click writes both front fields, 4 and 5, as a single
        // undo step.
        QCOMPARE(w.current(5), 180.0f);
        QCOMPARE(undo(w).undoText(), "Use Wheel Rate");
        QCOMPARE(int(undo(w).count()), before + 2);
        // Until the sides may differ, a choice of side has no meaning. Index 1 is the right side:
        // field 5 changes and field 4 keeps its 180.
        EditorWindow::setBox(w.controls().AsymmetricCheck, true);
        QVERIFY(numbers->side()->isEnabled());
        numbers->side()->setCurrentIndex(1);
        // The rate grows with the square of the frequency: 183.0 x (3.0 / 2.5)^2 is about 263.5,
        // well above 180.
        numbers->frequency()->setValue(3.0);
        numbers->useButton()->click();
        QCOMPARE(w.current(4), 180.0f);
        QVERIFY(w.current(5) > 180.0f);
        w.controls().MnuUndo->trigger();
        QCOMPARE(w.current(5), 180.0f);
    }

    void applyIsOneStepAndComparesWithTheSetupBefore()
    {
        EditorWindow w({.chassis = Lotus});
        w.form->show();
        auto* clinic = open<HandlingClinicWindow>(w, "MnuHandlingClinic");
        // With no complaint listed there is no change to apply.
        QVERIFY(!clinic->applyButton()->isEnabled());
        pick(clinic->phase(), 1);   // corner entry
        pick(clinic->speed(), 0);   // slow corners
        pick(clinic->symptom(), 0); // understeer
        pick(clinic->severity(), 1);
        clinic->addButton()->click();
        QCOMPARE(clinic->complaintList()->count(), 1);
        QCOMPARE(clinic->changeList()->item(0)->text(),
                 "Front roll bar: 100 -> 60 lbs/in (softer). Slower response, more roll");
        // Untick the second change: only the first is applied.
        clinic->changeList()->item(1)->setCheckState(Qt::Unchecked);
        // This must be a copy, not a reference like the one taken after Apply, or the last
        // comparison would set the document against itself.
        const SetupDocument before = w.state().Document;
        const int steps = int(undo(w).count());
        clinic->applyButton()->click();
        QCOMPARE(int(undo(w).count()), steps + 1);
        QCOMPARE(undo(w).undoText(), "Corner entry, slow corners: understeer");
        // Field 26 is the front roll bar from the first row of the change list, 100 -> 60. Field
        // 27 has to stay at 100.
        QCOMPARE(w.current(26), 60.0f);
        QCOMPARE(w.current(27), 100.0f);
        auto* compare = w.form->findChild<CompareWindow*>();
        QVERIFY(compare && compare->isVisible());
        QVERIFY(compare->windowTitle().contains("Before Corner entry, slow corners: understeer"));
        const SetupDocument& after = w.state().Document;
        // std::get throws if encoding gave anything other than bytes, which fails the test here
        // instead of checking an empty setup.
        const QByteArray bytes = std::get<QByteArray>(document::encodedSetup(after));
        QCOMPARE(fileops::valueProblems(SetupImage(bytes), after.SetupFileName, after.ModIndex, after.SetupData,
                                        after.GearData),
                 QStringList());
        // A single undo must bring back the whole document, which also shows that Apply left
        // nothing outside its one step.
        w.controls().MnuUndo->trigger();
        QVERIFY(w.state().Document == before);
    }

    void commandLinePrintsWhatTheWindowsShow()
    {
        EditorWindow w({.chassis = Lotus});
        // Set before the windows are opened, so that their numbers are written with the same
        // decimal point as the command line's output.
        w.state().Locale = QLocale::c(); // the command line's locale
        w.form->show();
        QTemporaryDir dir;
        const QString file = dir.filePath("race.lo1");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(std::get<QByteArray>(document::encodedSetup(w.state().Document)));
        // Closing flushes the bytes to disk; the other process could otherwise read a short file.
        out.close();
        const QStringList common{"--program-dir", TW_BUILD_PROGRAM_DIR, "--mod", "1967"};

        auto* fuel = open<FuelWindow>(w, "MnuFuel");
        fuel->perLap()->setValue(1.6);
        // With the extra lap this asks for 31 x 1.6 = 49.6 gallons, more than the 48 the tank
        // holds, so the texts are compared for a load that does not fit.
        fuel->laps()->setValue(30);
        QCOMPARE(cliLines(QStringList{"fuel", file, "--laps", "30", "--per-lap", "1.6"} + common),
                 fuel->resultText().split('\n'));

        auto* numbers = open<ChassisNumbersWindow>(w, "MnuChassisNumbers");
        QCOMPARE(cliLines(QStringList{"numbers", file} + common), numbers->lines());

        auto* clinic = open<HandlingClinicWindow>(w, "MnuHandlingClinic");
        // The speed is not picked here, so the window's initial choice has to match the "slow" in
        // the command line's complaint.
        pick(clinic->phase(), 3);   // exit
        pick(clinic->symptom(), 3); // wheelspin
        // The list counts from 0 and the command line from 1: index 2 is severity 3.
        pick(clinic->severity(), 2);
        clinic->addButton()->click();
        QCOMPARE(
            cliLines(QStringList{"clinic", file, "--complaint", "exit-wheelspin-slow", "--severity", "3"} + common),
            clinic->lines());
    }
};

TW_TEST(EngineerWindowsTest)

} // namespace tw::test

#include "EngineerWindowsTest.moc"
