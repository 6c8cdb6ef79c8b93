/*
 * Checks what a click on a slot's step button does to the setup table, going through stepSlot:
 * whether the step is taken, which rows change and which labels the outcome asks to have
 * rewritten. The tests build an empty table, give the slot a current value, limits and two step
 * sizes, click, and compare table and outcome with the expected result. The wing and limit tests
 * click repeatedly on one table, so a click starts from the value the previous one left. The wing
 * test also passes the changed table to valueLabelText, which ties stepping to the text on screen.
 */
#include "common/EditorTables.h"
#include "common/TestRegistry.h"
#include "core/editing/SlotStep.h"
#include "core/editing/ValueFormat.h"

#include <QTest>

using namespace tw;
using namespace tw::editing;

// Lets QVariant carry the enum, so that addColumn and QFETCH can use it as a column type. The
// macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(tw::editing::StepDirection)

namespace {

constexpr StepDirection Up = StepDirection::Up;
constexpr StepDirection Down = StepDirection::Down;
// Typed as int16_t because a test row is checked against its column's type; a plain int would not
// fit the "mod" column of wings_data.
constexpr int16_t Mod1969 = 3;
constexpr int16_t Mod1971CA = 7;

// Sets Fine Adjust alone and leaves the other flags at their defaults. The flag is a number, with
// -1 for on and 0 for off.
EditFlags fineFlags(bool fine)
{
    EditFlags flags;
    flags.FineAdjust = fine ? -1 : 0;
    return flags;
}

// Copies the outcome's labels in their given order, so a QCOMPARE on the result checks the order
// as well as the content.
QList<int> labels(const StepOutcome& outcome)
{
    return QList<int>(outcome.valueLabels.begin(), outcome.valueLabels.end());
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a test from the slot of the same
// name with _data added. Renaming one of such a pair means renaming the other.
class StepRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Toe in is an own-label slot: nothing but its row may change.
    void plainStep_data()
    {
        // Row values must follow the order and types of these columns, hence the f on the numbers.
        // QFETCH finds a column by its name, so the order of the fetches is free.
        QTest::addColumn<float>("current");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<float>("fineStep");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<float>("expected");
        QTest::addColumn<bool>("accepted");
        // Step is 1.0 throughout.
        QTest::newRow("step up") << 10.0f << 0.0f << 20.0f << 0.25f << false << Up << 11.0f << true;
        QTest::newRow("fine step up") << 10.0f << 0.0f << 20.0f << 0.25f << true << Up << 10.25f << true;
        // Limits are inclusive: 19 + 1 lands on 20 and is accepted.
        QTest::newRow("reaches maximum exactly") << 19.0f << 0.0f << 20.0f << 0.25f << false << Up << 20.0f << true;
        QTest::newRow("at maximum") << 20.0f << 0.0f << 20.0f << 0.25f << false << Up << 20.0f << false;
        // A step that would overshoot is refused whole, not shortened to fit: 19.9 + 0.25 = 20.15
        // is above 20, so the value stays at 19.9.
        QTest::newRow("fine step past maximum") << 19.9f << 0.0f << 20.0f << 0.25f << true << Up << 19.9f << false;
        // The same going down: 9 - 1 = 8 lies below 8.5 and is refused, while the fine step in the
        // next row gives 9 - 0.5 = 8.5 and is accepted.
        QTest::newRow("would pass minimum") << 9.0f << 8.5f << 20.0f << 0.5f << false << Down << 9.0f << false;
        QTest::newRow("fine reaches minimum") << 9.0f << 8.5f << 20.0f << 0.5f << true << Down << 8.5f << true;
        QTest::newRow("at minimum") << 8.5f << 8.5f << 20.0f << 0.5f << true << Down << 8.5f << false;
        QTest::newRow("negative values") << -1.0f << -3.0f << 0.0f << 0.5f << false << Down << -2.0f << true;
    }
    void plainStep()
    {
        QFETCH(float, current);
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(float, fineStep);
        QFETCH(StepDirection, direction);
        QFETCH(bool, fine);
        QFETCH(bool, accepted);
        QFETCH(float, expected);
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, 24, current, minimum, maximum, 1.0f, fineStep);
        // Copied before the click, with only slot 24 changed to the expected value. Comparing it
        // with the stepped table row by row then shows a change to any other row's Current too.
        SetupDataTable after = table;
        slotRow(after, 24).Current = expected;

        const StepOutcome outcome = stepSlot(table, 24, direction, fineFlags(fine), 0, 0.6f);
        QCOMPARE(outcome.accepted, accepted);
        // The clicked slot's label is listed for rewriting even when the step is refused.
        QCOMPARE(labels(outcome), QList<int>{24});
        QVERIFY(!outcome.gearLabels && !outcome.redrawSpeedBands);
        for (size_t row = 0; row < table.size(); ++row)
            TW_COMPARE_BITS(table[row].Current, after[row].Current);
    }

    void ownLabelSlotsTouchNothingElse()
    {
        for (int slot : {24, 25, 26, 27, 28, 29, 30, 31, 32}) {
            SetupDataTable table = test::emptySetupTable();
            // Gives slots 0 to 34 the same value and room to step, so a neighbour moved by mistake
            // would show as something other than 5.
            for (int s = 0; s <= 34; ++s)
                test::setSlot(table, s, 5.0f, 0.0f, 10.0f, 1.0f, 0.5f);
            const StepOutcome outcome = stepSlot(table, slot, Up, EditFlags{}, 0, 0.6f);
            QVERIFY(outcome.accepted);
            QCOMPARE(labels(outcome), QList<int>{slot});
            for (int s = 0; s <= 34; ++s)
                QCOMPARE(slotRow(table, s).Current, s == slot ? 6.0f : 5.0f);
        }
    }

    // Ten 0.1 steps sum to just above 1.0 in single precision, so the tenth is refused.
    void singlePrecisionTowardsLimit()
    {
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, 28, 0.0f, 0.0f, 1.0f, 0.1f, 0.05f);
        int accepted = 0;
        // Twelve clicks against nine expected acceptances: the tenth, eleventh and twelfth all
        // start from the same value and are refused alike.
        for (int i = 0; i < 12; ++i)
            accepted += stepSlot(table, 28, Up, EditFlags{}, 0, 0.6f).accepted ? 1 : 0;
        QCOMPARE(accepted, 9);
        // The bits pin down how the value is reached. Adding 0.1f nine times gives this float,
        // whereas 9 * 0.1f rounded once gives a slightly smaller one.
        TW_COMPARE_BITS(slotRow(table, 28).Current, 0.900000095f);
    }

    void twinRule_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("asymmetric");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<float>("expectedClicked");
        QTest::addColumn<float>("expectedTwin");
        QTest::addColumn<QList<int>>("rewritten");
        // Clicked slot starts at 30 (its Maximum), its twin at 25.
        QTest::newRow("refused step still copies") << 0 << false << Up << 30.0f << 30.0f << QList<int>{0, 1};
        // 30 - 1 = 29 goes to the clicked slot, and the twin takes that result. It is not stepped
        // from its own 25, which would give 24.
        QTest::newRow("accepted step copies") << 0 << false << Down << 29.0f << 29.0f << QList<int>{0, 1};
        // The clicked slot comes first in the label list and its twin second, whichever of the two
        // has the lower number.
        QTest::newRow("odd slot copies to the left") << 3 << false << Down << 29.0f << 29.0f << QList<int>{3, 2};
        QTest::newRow("wheel rate without proportional") << 5 << false << Down << 29.0f << 29.0f << QList<int>{5, 4};
        QTest::newRow("bump rubber rear") << 22 << false << Down << 29.0f << 29.0f << QList<int>{22, 23};
        QTest::newRow("asymmetric keeps the twin") << 0 << true << Down << 29.0f << 25.0f << QList<int>{0};
        // With Asymmetric Adjust on, a refused step leaves both values alone, yet the clicked
        // slot's label is still listed.
        QTest::newRow("asymmetric refused") << 17 << true << Up << 30.0f << 25.0f << QList<int>{17};
    }
    void twinRule()
    {
        QFETCH(bool, asymmetric);
        QFETCH(StepDirection, direction);
        QFETCH(float, expectedClicked);
        QFETCH(float, expectedTwin);
        QFETCH(QList<int>, rewritten);
        QFETCH(int, slot);
        // The pairing comes from twinSlot, while the rewritten column names the twin outright, so
        // a wrong pairing fails the label check.
        const int twin = setupslots::twinSlot(slot);
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, slot, 30.0f, 0.0f, 30.0f, 1.0f, 0.5f);
        // The twin's own limits are never consulted.
        test::setSlot(table, twin, 25.0f, 26.0f, 27.0f, 1.0f, 0.5f);
        EditFlags flags;
        flags.AsymmetricAdjust = asymmetric ? -1 : 0;
        const StepOutcome outcome = stepSlot(table, slot, direction, flags, 0, 0.6f);
        QCOMPARE(slotRow(table, slot).Current, expectedClicked);
        QCOMPARE(slotRow(table, twin).Current, expectedTwin);
        QCOMPARE(labels(outcome), rewritten);
    }

    void wings_data()
    {
        QTest::addColumn<int16_t>("mod");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<QList<StepDirection>>("clicks");
        QTest::addColumn<QStringList>("texts");
        // Wing at 0 with a row Minimum of 0, Step 1, FineStep 0.5.
        QTest::newRow("down to None and back")
            << Mod1969 << false << QList<StepDirection>{Down, Down, Up} << QStringList{"None", "None", "0"};
        // Fine steps go 0, -0.5, -1, then a refused click, then back up to -0.5. Any value below
        // zero reads "None", so the text stays the same although the value moves.
        QTest::newRow("fine steps below zero") << Mod1969 << true << QList<StepDirection>{Down, Down, Down, Up}
                                               << QStringList{"None", "None", "None", "None"};
        // In this mod the row's Minimum of 0 holds: the click down is refused and the click up
        // then gives 1. In Mod1969 the same wing may go on down to -1.
        QTest::newRow("1971CA stops at its Minimum")
            << Mod1971CA << false << QList<StepDirection>{Down, Up} << QStringList{"0", "1"};
        // From 0 the clicks reach 1 and 2; the third would give 3, above the Maximum of 2, and is
        // refused.
        QTest::newRow("up to the Maximum")
            << Mod1969 << false << QList<StepDirection>{Up, Up, Up} << QStringList{"1", "2", "2"};
    }
    void wings()
    {
        QFETCH(bool, fine);
        QFETCH(int16_t, mod);
        QFETCH(QStringList, texts);
        QFETCH(QList<StepDirection>, clicks);
        const EditFlags flags = fineFlags(fine);
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, setupslots::RearWingSlot, 0.0f, 0.0f, 2.0f, 1.0f, 0.5f);
        // The table is kept between clicks, so the order of the clicks matters and texts[i] is the
        // label after click i.
        for (int i = 0; i < clicks.size(); ++i) {
            const StepOutcome outcome = stepSlot(table, setupslots::RearWingSlot, clicks[i], flags, mod, 0.6f);
            QCOMPARE(labels(outcome), QList<int>{setupslots::RearWingSlot});
            QVERIFY(slotRow(table, setupslots::RearWingSlot).Current >= -1.0f);
            QCOMPARE(valueLabelText(table, setupslots::RearWingSlot, 0, 0, locale), texts[i]);
        }
    }

    void wingFloorIsExact()
    {
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, setupslots::FrontWingSlot, 0.0f, 0.0f, 2.0f, 1.0f, 0.5f);
        QVERIFY(stepSlot(table, setupslots::FrontWingSlot, Down, EditFlags{}, Mod1969, 0.6f).accepted);
        QCOMPARE(slotRow(table, setupslots::FrontWingSlot).Current, -1.0f);
        // The floor of -1 holds for both step sizes: after the full step from 0 to -1, a fine step
        // to -1.5 is refused and the value stays.
        QVERIFY(!stepSlot(table, setupslots::FrontWingSlot, Down, fineFlags(true), Mod1969, 0.6f).accepted);
        QCOMPARE(slotRow(table, setupslots::FrontWingSlot).Current, -1.0f);
    }

    void gearSets_data()
    {
        QTest::addColumn<float>("current");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<float>("expected");
        QTest::addColumn<bool>("accepted");
        // Gear-set rows 10..14, Step 1; Fine Adjust is on and must not matter.
        QTest::newRow("up") << 12.0f << Up << 13.0f << true;
        QTest::newRow("up to the last set") << 13.0f << Up << 14.0f << true;
        QTest::newRow("at the last set") << 14.0f << Up << 14.0f << false;
        QTest::newRow("at the first set") << 10.0f << Down << 10.0f << false;
        QTest::newRow("down") << 11.0f << Down << 10.0f << true;
    }
    void gearSets()
    {
        QFETCH(float, current);
        QFETCH(StepDirection, direction);
        QFETCH(float, expected);
        QFETCH(bool, accepted);
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, 45, current, 10.0f, 14.0f, 1.0f, 0.25f);
        const StepOutcome outcome = stepSlot(table, 45, direction, fineFlags(true), 0, 0.6f);
        QCOMPARE(slotRow(table, 45).Current, expected);
        QCOMPARE(outcome.accepted, accepted);
        // The gear labels are asked for only when the step was taken, but the speed bands are
        // redrawn after a refused click as well. No value label is listed in either case.
        QCOMPARE(outcome.gearLabels, accepted);
        QVERIFY(outcome.redrawSpeedBands);
        QVERIFY(outcome.valueLabels.empty());
    }

    void slotsWithoutButtons()
    {
        for (int slot : {35, 41, 48, 49, 50, 51}) {
            SetupDataTable table = test::emptySetupTable();
            // The value has room to move both ways, so the refusal must come from the slot number
            // and not from a limit.
            test::setSlot(table, slot, 5.0f, 0.0f, 10.0f, 1.0f, 0.5f);
            const StepOutcome outcome = stepSlot(table, slot, Up, EditFlags{}, 0, 0.6f);
            QCOMPARE(slotRow(table, slot).Current, 5.0f);
            QVERIFY(!outcome.accepted && outcome.valueLabels.empty() && !outcome.gearLabels &&
                    !outcome.redrawSpeedBands);
        }
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in this source file;
// without it the class's meta-object code would not be linked.
TW_TEST(StepRulesTest)
#include "StepRulesTest.moc"
