/*
 * Checks the edit options that make one click move several rows. stepSlot is run once on a small
 * table and judged by the new values, by whether the click was accepted and by which labels are to
 * be rewritten. Constant Roll Bars ties slots 26 and 27 together so that their sum stays the same;
 * Proportional Springs sets slots 4 to 7 from the clicked wheel and a weight share. The last test
 * covers setEditOption, which decides which of these options may be on together. Flags are 16-bit
 * numbers, with -1 for on and 0 for off.
 */
#include "core/editing/LinkedOptions.h"
#include "common/EditorTables.h"
#include "common/TestRegistry.h"
#include "core/editing/SlotStep.h"
#include "core/editing/ValueFormat.h"

#include <QTest>

using namespace tw;
using namespace tw::editing;

// addColumn and QFETCH pass these types through Qt's metatype system. The macro must stand at
// global scope and before the first use, hence the full names and the place above the unnamed
// namespace.
Q_DECLARE_METATYPE(tw::editing::StepDirection)
Q_DECLARE_METATYPE(tw::editing::EditOption)
Q_DECLARE_METATYPE(tw::editing::EditFlags)

namespace {

constexpr StepDirection Up = StepDirection::Up;
constexpr StepDirection Down = StepDirection::Down;

// Both linking options are on at once. The roll bar tests expect labels 26 and 27 only and the
// spring tests 4 to 7 only, so this also shows that each option keeps to its own rows.
EditFlags linkedFlags()
{
    EditFlags flags;
    flags.ConstantRollBars = -1;
    flags.ProportionalSprings = -1;
    return flags;
}

QList<int> labels(const StepOutcome& outcome)
{
    return QList<int>(outcome.valueLabels.begin(), outcome.valueLabels.end());
}

// The values are given by position, so the parameters must keep the order in which EditFlags
// declares its fields. Swapping two fields there would still compile, as all of them have the same
// type.
EditFlags flagsOf(int16_t asymmetric, int16_t fine, int16_t rollBars, int16_t proportional)
{
    return EditFlags{asymmetric, fine, rollBars, proportional};
}

} // namespace

class LinkedOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void constantRollBars_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<float>("front");
        QTest::addColumn<float>("rear");
        QTest::addColumn<float>("expectedFront");
        QTest::addColumn<float>("expectedRear");
        QTest::addColumn<bool>("accepted");
        // Both rows: Minimum 200, Maximum 600, Step 50.
        QTest::newRow("front up") << 26 << Up << 500.0f << 300.0f << 550.0f << 250.0f << true;
        // The rear goes from 580 to 630, past its maximum of 600, and the click still counts: only
        // the clicked bar is held to its limits.
        QTest::newRow("front down, rear beyond its maximum")
            << 26 << Down << 500.0f << 580.0f << 450.0f << 630.0f << true;
        // 30 - 50 would be -20. A negative bar is refused, and the front then stays where it was
        // as well.
        QTest::newRow("rear would fall below zero") << 26 << Up << 500.0f << 30.0f << 500.0f << 30.0f << false;
        // 50 - 50 is exactly 0, which is allowed even though the rear's minimum is 200.
        QTest::newRow("rear may reach zero") << 26 << Up << 500.0f << 50.0f << 550.0f << 0.0f << true;
        QTest::newRow("front at its maximum") << 26 << Up << 600.0f << 300.0f << 600.0f << 300.0f << false;
        QTest::newRow("front at its minimum") << 26 << Down << 200.0f << 300.0f << 200.0f << 300.0f << false;
        // With the rear clicked the roles are swapped, and now the front may leave its range: 220
        // - 50 is 170.
        QTest::newRow("rear up, front below its minimum") << 27 << Up << 220.0f << 300.0f << 170.0f << 350.0f << true;
        QTest::newRow("rear down") << 27 << Down << 400.0f << 300.0f << 450.0f << 250.0f << true;
    }
    void constantRollBars()
    {
        QFETCH(float, front);
        QFETCH(float, rear);
        QFETCH(int, slot);
        QFETCH(StepDirection, direction);
        QFETCH(float, expectedFront);
        QFETCH(float, expectedRear);
        QFETCH(bool, accepted);
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, 26, front, 200.0f, 600.0f, 50.0f, 10.0f);
        test::setSlot(table, 27, rear, 200.0f, 600.0f, 50.0f, 10.0f);
        // The weight share of 0.6 plays no part here, as both bars move by the same 50 in opposite
        // directions.
        const StepOutcome outcome = stepSlot(table, slot, direction, linkedFlags(), 0, 0.6f);
        QCOMPARE(slotRow(table, 26).Current, expectedFront);
        QCOMPARE(slotRow(table, 27).Current, expectedRear);
        QCOMPARE(outcome.accepted, accepted);
        // Both labels are rewritten, changed or not.
        QCOMPARE(labels(outcome), (QList<int>{26, 27}));
    }

    void rollBarsWithoutTheOption()
    {
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, 26, 500.0f, 200.0f, 600.0f, 50.0f, 10.0f);
        test::setSlot(table, 27, 300.0f, 200.0f, 600.0f, 50.0f, 10.0f);
        EditFlags flags;
        // Fine Adjust selects the last number given to setSlot, so the front moves by 10 to 510
        // instead of by 50. The rear bar and its label stay out of it.
        flags.FineAdjust = -1;
        const StepOutcome outcome = stepSlot(table, 26, Up, flags, 0, 0.6f);
        QCOMPARE(slotRow(table, 26).Current, 510.0f);
        QCOMPARE(slotRow(table, 27).Current, 300.0f);
        QCOMPARE(labels(outcome), QList<int>{26});
    }

    void proportionalSprings_data()
    {
        // The share w ties the axles together as rear = front * w / (1 - w). With 0.6 a front of
        // 210 gives 315, and a rear of 310 gives a front of 206.67. The other axle is worked out
        // from the clicked wheel's new value and not moved by a step of its own, so it jumps even
        // from equal starts.
        QTest::addColumn<float>("w");
        QTest::addColumn<int>("slot");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("expectedFront");
        QTest::addColumn<float>("expectedRear");
        QTest::addColumn<QString>("frontText");
        // Every wheel rate starts at `start`; every row has Step 10 and limits 100..400.
        QTest::newRow("0.6 left front up") << 0.6f << 4 << Up << 200.0f << 210.0f << 315.000031f << "210";
        // The expected values keep the float's last bit: 285.000031 is the next float above 285.
        // Rearranging the arithmetic could change that bit and fail the test.
        QTest::newRow("0.6 right front down") << 0.6f << 5 << Down << 200.0f << 190.0f << 285.000031f << "190";
        QTest::newRow("0.6 left rear up") << 0.6f << 6 << Up << 300.0f << 206.666641f << 310.0f << "207";
        // 310 * 0.4 / 0.6 is 206.67, which is stored unrounded and only shown as "207".
        QTest::newRow("0.64 left front up") << 0.64f << 4 << Up << 200.0f << 210.0f << 373.333313f << "210";
        // 390 * 0.36 / 0.64 is 219.375, shown as "219".
        QTest::newRow("0.64 right rear down") << 0.64f << 7 << Down << 400.0f << 219.375015f << 390.0f << "219";
        // Only the clicked row's limits count: the rear ends above its Maximum of 400.
        QTest::newRow("other axle ignores its limits") << 0.6f << 4 << Up << 390.0f << 400.0f << 600.000061f << "400";
    }
    void proportionalSprings()
    {
        QFETCH(int, slot);
        QFETCH(StepDirection, direction);
        QFETCH(float, w);
        QFETCH(QString, frontText);
        QFETCH(float, start);
        QFETCH(float, expectedFront);
        QFETCH(float, expectedRear);
        SetupDataTable table = test::emptySetupTable();
        for (int s = 4; s <= 7; ++s)
            test::setSlot(table, s, start, 100.0f, 400.0f, 10.0f, 1.0f);
        // Asymmetric Adjust cannot be on with Proportional Springs, but even so the axles stay even.
        EditFlags flags = linkedFlags();
        flags.AsymmetricAdjust = -1;
        const StepOutcome outcome = stepSlot(table, slot, direction, flags, 0, w);
        QVERIFY(outcome.accepted);
        // Compared bit by bit, so a difference too small for an ordinary float comparison still
        // fails. Left and right must match exactly, whichever side was clicked.
        TW_COMPARE_BITS(slotRow(table, 4).Current, expectedFront);
        TW_COMPARE_BITS(slotRow(table, 5).Current, expectedFront);
        TW_COMPARE_BITS(slotRow(table, 6).Current, expectedRear);
        TW_COMPARE_BITS(slotRow(table, 7).Current, expectedRear);
        QCOMPARE(labels(outcome), (QList<int>{4, 5, 6, 7}));
        // A fixed locale keeps the text independent of the settings of the machine that runs the
        // test.
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(slotValueText(table, 4, 0, 0, locale), frontText);
    }

    // A refused proportional click changes nothing and, unlike every other refusal, rewrites no label.
    void proportionalRefused_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<StepDirection>("direction");
        QTest::addColumn<float>("clickedStart");
        QTest::newRow("front at its maximum") << 4 << Up << 400.0f;
        QTest::newRow("rear at its minimum") << 7 << Down << 100.0f;
    }
    void proportionalRefused()
    {
        QFETCH(float, clickedStart);
        QFETCH(StepDirection, direction);
        QFETCH(int, slot);
        SetupDataTable table = test::emptySetupTable();
        // The four wheels start at 254 to 257, all different and out of proportion, so copying one
        // side to the other or recomputing an axle would be noticed.
        for (int s = 4; s <= 7; ++s)
            test::setSlot(table, s, 250.0f + static_cast<float>(s), 100.0f, 400.0f, 10.0f, 1.0f);
        // Has to come after the loop, which would overwrite it. It puts the clicked wheel on the
        // limit it is about to cross.
        slotRow(table, slot).Current = clickedStart;
        const SetupDataTable before = table;
        const StepOutcome outcome = stepSlot(table, slot, direction, linkedFlags(), 0, 0.6f);
        QVERIFY(!outcome.accepted);
        // No label at all is expected here, whereas a refused roll bar click still lists 26 and
        // 27.
        QVERIFY(outcome.valueLabels.empty());
        for (int s = 4; s <= 7; ++s)
            QCOMPARE(slotRow(table, s).Current, slotRow(before, s).Current);
    }

    void optionFlags_data()
    {
        QTest::addColumn<EditFlags>("before");
        QTest::addColumn<EditOption>("option");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<EditFlags>("after");
        // Asymmetric Adjust and Proportional Springs exclude each other, so switching one on
        // clears the other. The other two flags start as on to show that they are left alone.
        QTest::newRow("asymmetric clears proportional")
            << flagsOf(0, -1, -1, -1) << EditOption::AsymmetricAdjust << true << flagsOf(-1, -1, -1, 0);
        QTest::newRow("proportional clears asymmetric")
            << flagsOf(-1, 0, 0, 0) << EditOption::ProportionalSprings << true << flagsOf(0, 0, 0, -1);
        // The exclusion works only when an option is switched on; switching one off never turns
        // its counterpart on.
        QTest::newRow("unchecking asymmetric leaves proportional")
            << flagsOf(-1, 0, 0, 0) << EditOption::AsymmetricAdjust << false << flagsOf(0, 0, 0, 0);
        QTest::newRow("unchecking proportional leaves asymmetric")
            << flagsOf(0, -1, 0, -1) << EditOption::ProportionalSprings << false << flagsOf(0, -1, 0, 0);
        QTest::newRow("fine adjust alone")
            << flagsOf(-1, 0, 0, 0) << EditOption::FineAdjust << true << flagsOf(-1, -1, 0, 0);
        // Proportional Springs stays on when the roll bar option goes off, as these two do not
        // depend on each other.
        QTest::newRow("constant roll bars alone")
            << flagsOf(0, 0, -1, -1) << EditOption::ConstantRollBars << false << flagsOf(0, 0, 0, -1);
    }
    void optionFlags()
    {
        QFETCH(EditFlags, before);
        QFETCH(EditOption, option);
        QFETCH(bool, checked);
        QFETCH(EditFlags, after);
        const EditFlags result = setEditOption(before, option, checked);
        const EditFlags expected = after;
        // The flags are compared one by one, so a failure names the flag that is wrong.
        QCOMPARE(result.AsymmetricAdjust, expected.AsymmetricAdjust);
        QCOMPARE(result.FineAdjust, expected.FineAdjust);
        QCOMPARE(result.ConstantRollBars, expected.ConstantRollBars);
        QCOMPARE(result.ProportionalSprings, expected.ProportionalSprings);
        // The stored flag is -1 when on, but the display index must be 1, so the flag cannot be
        // used as the index directly.
        QCOMPARE(fineDisplayIndex(result), int16_t(expected.FineAdjust != 0 ? 1 : 0));
    }
};

TW_TEST(LinkedOptionsTest)
#include "LinkedOptionsTest.moc"
