// The Mod, Chassis and Formula lists of the window picked by the user: what a mod change keeps and
// resets, the reload it does, and which wing and gear rows each car shows.
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "gui/window/ValueDisplay.h"

#include <QGroupBox>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

// Looks the mod up by its shown name, because the row in Combo2 need not equal the mod's index.
void pickMod(EditorWindow& w, int mod)
{
    QComboBox* const combo = w.controls().Combo2;
    const int index = combo->findText(catalogue::modName(mod));
    QVERIFY(index >= 0);
    w.pickDiscarding(combo, index);
}

// Asks whether the widget itself was hidden. isVisible() would also need each ancestor to be on
// screen, so it would answer false for a window that was not shown. The other side of this is that
// a control in a hidden group box still counts as shown here.
bool isShown(const QWidget* widget)
{
    return !widget->isHidden();
}

} // namespace

class ModSelectionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void modChangeKeepsOrResets_data()
    {
        QTest::addColumn<int>("fromMod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("toMod");
        QTest::addColumn<int>("chassisAfter");
        QTest::addColumn<QString>("formulaShown");

        // Chassis 15 exists in mod 2 but lies past the end of mod 0's list, so the index falls
        // back to 0. Chassis 5 in the next row fits both lists and stays.
        QTest::newRow("1966 chassis 15 to 1967 resets the chassis") << 2 << 15 << 0 << 0 << 0 << "F1";
        QTest::newRow("1967 chassis 5 to 1966 keeps it") << 0 << 5 << 0 << 2 << 5 << "F1";
        // The index 2 is kept while the list behind it changes, so the same position now reads BT.
        QTest::newRow("1967 F3 to GT keeps the formula") << 0 << 0 << 2 << 4 << 0 << "BT";
    }
    void modChangeKeepsOrResets()
    {
        QFETCH(int, fromMod);
        QFETCH(int, chassis);
        QFETCH(int, formula);
        QFETCH(int, toMod);
        QFETCH(int, chassisAfter);
        QFETCH(QString, formulaShown);

        EditorWindow w({.mod = int16_t(fromMod), .chassis = int16_t(chassis), .formula = int16_t(formula)});
        // Makes sure the window really started on the given chassis. Otherwise an expected 0 after
        // the pick could be a value that was there all along.
        QCOMPARE(w.state().Document.ChassisIndex, int16_t(chassis));
        pickMod(w, toMod);
        const FormState& s = w.state();
        QCOMPARE(s.Document.ModIndex, int16_t(toMod));
        QCOMPARE(s.ChassisCount, catalogue::chassisCount(toMod));
        QCOMPARE(s.Document.ChassisIndex, int16_t(chassisAfter));
        // The state, the selected text and the length of the list are checked apart, since a list
        // left over from the former mod could still have a valid index.
        QCOMPARE(w.controls().Combo3->currentText(), catalogue::chassisName(toMod, chassisAfter));
        QCOMPARE(w.controls().Combo3->count(), int(catalogue::chassisCount(toMod)));
        QCOMPARE(w.controls().Combo6->currentText(), formulaShown);
        QCOMPARE(s.Document.SetupFileName, catalogue::defaultSetupFileName(toMod));
        QCOMPARE(w.controls().Label4->text(), s.Document.SetupFileName);
        // The mod's default, as its file has it: nothing to save, and Undo brings the other mod back.
        QVERIFY(!s.Document.isModified());
        QVERIFY(!w.form->isWindowModified());
    }

    void sameModAgainDropsEdits()
    {
        EditorWindow w;
        const float original = w.current(30);
        w.up(30);
        QVERIFY(w.current(30) != original);
        // The trace starts after the edit, so it holds what the pick causes and nothing from the
        // click on the button.
        w.startTrace();
        // Picks the entry that is already current. The index does not change, yet the setup must
        // be loaded again and the edit to slot 30 must go.
        w.pickDiscarding(w.controls().Combo2, w.controls().Combo2->currentIndex());

        QCOMPARE(w.current(30), original);
        QCOMPARE(w.value(30)->text(), w.form->context().display->FormatSlotValue(30));
        // Chart drawing is taken out of the trace because this test fixes the order of the list
        // and check box handlers, not how often the charts are redrawn.
        QStringList handlers = w.state().Trace;
        handlers.removeAll(QStringLiteral("DrawTorqueChart"));
        handlers.removeAll(QStringLiteral("DrawSpeedBandsChart"));
        // A reload runs from the mod down: chassis, formula, the asymmetric check box, four runs
        // of Combo1_Click, then the check box once more. A handler added to the reload or moved
        // within it changes this list.
        QCOMPARE(handlers,
                 (QStringList{"Combo2_Click", "Combo3_Click", "Combo6_Click", "AsymmetricCheck_Click", "Combo1_Click",
                              "Combo1_Click", "Combo1_Click", "Combo1_Click", "AsymmetricCheck_Click"}));
    }

    void chassisAndFormulaChangeNoValue()
    {
        EditorWindow w;
        // Sets the unmodified state as the baseline, so that isModified() below can turn true
        // through the two picks alone.
        w.state().Document.markUnchanged();
        // A copy, not a reference: the table in the state must be compared with how it was before
        // the picks.
        const SetupDataTable before = w.state().Document.SetupData;
        w.startTrace();
        w.pickDiscarding(w.controls().Combo3, 3);
        w.pickDiscarding(w.controls().Combo6, 1);
        QCOMPARE(w.state().Document.ChassisIndex, int16_t(3));
        QCOMPARE(w.state().Document.FormulaIndex, int16_t(1));
        // Another car is another setup to save, though no value moved.
        QVERIFY(w.state().Document.isModified());
        for (size_t r = 0; r < before.size(); ++r)
            QCOMPARE(w.state().Document.SetupData[r].Current, before[r].Current);
        // Both picks run their own handler and redraw the two charts. Combo2_Click is missing from
        // the trace, which shows that no reload took place.
        QCOMPARE(w.state().Trace, (QStringList{"Combo3_Click", "DrawTorqueChart", "DrawSpeedBandsChart", "Combo6_Click",
                                               "DrawTorqueChart", "DrawSpeedBandsChart"}));
    }

    void wingsPerCar_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("front");
        QTest::addColumn<bool>("rear");

        // With group false the front and rear columns are not looked at, as the test stops at the
        // hidden group box.
        QTest::newRow("1967: no wings") << 0 << 0 << false << false << false;
        QTest::newRow("1969: both wings") << 3 << 0 << true << true << true;
        QTest::newRow("1969EX: both wings") << 5 << 4 << true << true << true;
        QTest::newRow("1971CA: rear wing") << 7 << 0 << true << false << true;
        // The group box stays for this mod even when the chassis has neither wing. Both rows
        // inside it are hidden instead.
        QTest::newRow("1971CA hg: none") << 7 << 6 << true << false << false;
        QTest::newRow("SCX gn: rear wing") << 10 << 3 << true << false << true;
        QTest::newRow("SCX other: none") << 10 << 2 << true << false << false;
    }
    void wingsPerCar()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(bool, group);
        QFETCH(bool, front);
        QFETCH(bool, rear);

        // Reached once at start-up and once by the user's picks from another car.
        EditorWindow started({.mod = int16_t(mod), .chassis = int16_t(chassis)});
        // Starts on the 1969 mod, which shows both wings, so a car without them passes only if the
        // picks really hide the rows.
        EditorWindow picked({.mod = 3});
        pickMod(picked, mod);
        picked.pickDiscarding(picked.controls().Combo3, chassis);
        for (EditorWindow* w : {&started, &picked}) {
            FormControls& c = w->controls();
            QCOMPARE(isShown(c.Wings), group);
            QCOMPARE(c.Wings->isEnabled(), group);
            if (!group)
                continue;
            // Pairs the slot with its caption, which has another index in Label3: slot 33 is the
            // front wing with caption 21, slot 34 the rear wing with caption 22.
            const std::pair<int, int> wings[] = {{33, 21}, {34, 22}};
            for (const auto& [slot, caption] : wings) {
                const bool expected = slot == 33 ? front : rear;
                for (QWidget* control :
                     {static_cast<QWidget*>(c.Label3[caption]), static_cast<QWidget*>(c.Label1[slot]),
                      static_cast<QWidget*>(c.CmdDec[slot]), static_cast<QWidget*>(c.CmdInc[slot])})
                    QCOMPARE(isShown(control), expected);
            }
        }
    }

    void gearRowsPerCar_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("gears");

        QTest::newRow("1966CA chassis 0: 2 gears") << 8 << 0 << 0 << 2;
        QTest::newRow("GT chassis 1: 3 gears") << 4 << 1 << 0 << 3;
        QTest::newRow("GT chassis 0: 4 gears") << 4 << 0 << 0 << 4;
        QTest::newRow("1967 chassis 0: 5 gears") << 0 << 0 << 0 << 5;
        QTest::newRow("1967 chassis 1: 6 gears") << 0 << 1 << 0 << 6;
        // The same chassis 1 has 6 gears in the row above. The third formula overrides the chassis
        // here and brings the count down to 4.
        QTest::newRow("1967 third formula: entry 21, 4 gears") << 0 << 1 << 2 << 4;
    }
    void gearRowsPerCar()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(int, formula);
        QFETCH(int, gears);

        EditorWindow started({.mod = int16_t(mod), .chassis = int16_t(chassis), .formula = int16_t(formula)});
        // Starts on the car with six gears, so that rows have to disappear for the shorter
        // gearboxes.
        EditorWindow picked({.mod = 0, .chassis = 1});
        // The mod goes first because picking it can reset the chassis and refills the lists that
        // the next two picks choose from.
        pickMod(picked, mod);
        picked.pickDiscarding(picked.controls().Combo3, chassis);
        picked.pickDiscarding(picked.controls().Combo6, formula);
        for (EditorWindow* w : {&started, &picked}) {
            FormControls& c = w->controls();
            for (int gear = 1; gear <= 6; ++gear) {
                // Gears 1 to 6 are slots 42 to 47. With 3 gears, slots 42 to 44 must show and 45
                // to 47 must be hidden. Unlike the wings, the caption in Label3 has the same index
                // as the slot.
                const auto slot = static_cast<size_t>(41 + gear);
                for (QWidget* control : {static_cast<QWidget*>(c.Label1[slot]), static_cast<QWidget*>(c.Label2[slot]),
                                         static_cast<QWidget*>(c.Label3[slot]), static_cast<QWidget*>(c.CmdDec[slot]),
                                         static_cast<QWidget*>(c.CmdInc[slot])})
                    QCOMPARE(isShown(control), gear <= gears);
            }
        }
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
TW_TEST(ModSelectionWindowTest)
#include "ModSelectionWindowTest.moc"
