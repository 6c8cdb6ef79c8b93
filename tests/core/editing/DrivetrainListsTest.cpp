/*
 * Checks how the four drivetrain lists, numbered 0 to 3, turn a slot's limits into item texts, a
 * stored value into a position, and a chosen position back into a stored value. The tests build an
 * empty setup table, give the list's slot its value and limits, and then call the list functions
 * on it. Positions count from the slot's minimum, so the limits must be in place before a position
 * means anything. List 0 takes its texts from the gear table, while the angle and clutch lists
 * write out numbers.
 */
#include "core/editing/DrivetrainLists.h"
#include "common/EditorTables.h"
#include "common/TestRegistry.h"

#include <QTest>

using namespace tw;
using namespace tw::editing;

namespace {

// Fills the rows from 60 to the end of the gear table with texts that reveal their row: row 62
// becomes "8/32" with the ratio 4. A list that starts one row off therefore shows up in the text.
GearDataTable finalDrives()
{
    GearDataTable gears;
    for (int row = 60; row < setupslots::GearTableRows; ++row)
        test::setGear(gears, row, QStringLiteral("8/%1").arg(row - 30), QString::number((row - 30) / 8.0));
    return gears;
}

} // namespace

class DrivetrainListsTest : public QObject
{
    Q_OBJECT

private slots:
    void items_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<QStringList>("items");
        // Angles go in steps of 5, so 30 to 60 gives seven items. One-digit numbers are padded to
        // two places.
        QTest::newRow("power angles") << 1 << 30.0f << 60.0f
                                      << QStringList{" 30", " 35", " 40", " 45", " 50", " 55", " 60"};
        // The next angle would be 45, which is above 44, so the list ends at 40.
        QTest::newRow("coast angle limit off the grid") << 2 << 30.0f << 44.0f << QStringList{" 30", " 35", " 40"};
        QTest::newRow("negative angles") << 2 << -5.0f << 5.0f << QStringList{"-5", " 0", " 5"};
        QTest::newRow("clutches") << 3 << 0.0f << 4.0f << QStringList{" 0", " 1", " 2", " 3", " 4"};
        // 0.5 rounds to 0 and 3.5 to 4, which gives five items. Rounding halves upward would start
        // the list at 1.
        QTest::newRow("limits round halves to even") << 3 << 0.5f << 3.5f << QStringList{" 0", " 1", " 2", " 3", " 4"};
        // Crossed limits give an empty list and no exception.
        QTest::newRow("empty when lo above hi") << 3 << 5.0f << 4.0f << QStringList{};
        QTest::newRow("differential ratio texts") << 0 << 62.0f << 64.0f << QStringList{"8/32", "8/33", "8/34"};
        // Row 89 is the last one of the gear table; itemErrors asks for 90 and gets an exception.
        QTest::newRow("differential up to the last set") << 0 << 88.0f << 89.0f << QStringList{"8/58", "8/59"};
    }
    void items()
    {
        QFETCH(int, combo);
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(QStringList, items);
        SetupDataTable table = test::emptySetupTable();
        const setupslots::DrivetrainList& list = drivetrainList(combo);
        // The slot's step is 1 for the angle lists too, so their spacing of 5 comes from the list
        // and not from the row. The current value of 0 lies outside several of the ranges and has
        // no effect on the items.
        test::setSlot(table, list.slot, 0.0f, minimum, maximum, 1.0f, 1.0f);
        QCOMPARE(drivetrainItems(table, finalDrives(), list), items);
    }

    void itemErrors()
    {
        SetupDataTable table = test::emptySetupTable();
        const setupslots::DrivetrainList& differential = drivetrainList(0);
        test::setSlot(table, differential.slot, 0.0f, 88.0f, 90.0f, 1.0f, 1.0f);
        QVERIFY_THROWS_EXCEPTION(RangeError, drivetrainItems(table, finalDrives(), differential));
        // A minimum of -1 would read before the first gear row, so it is refused just as a maximum
        // past the last row is.
        test::setSlot(table, differential.slot, 0.0f, -1.0f, 2.0f, 1.0f, 1.0f);
        QVERIFY_THROWS_EXCEPTION(RangeError, drivetrainItems(table, finalDrives(), differential));
        QVERIFY_THROWS_EXCEPTION(RangeError, drivetrainList(4));
    }

    void positions_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("stored");
        // The position is the distance from the minimum in steps: (45 - 30) / 5 is 3. The column
        // "stored" is what that position writes back.
        QTest::newRow("on the grid") << 1 << 30.0f << 60.0f << 45.0f << 3 << 45.0f;
        QTest::newRow("off the grid to the nearest") << 1 << 30.0f << 60.0f << 47.0f << 3 << 45.0f;
        // (47.5 - 30) / 5 is 3.5, which goes to the even 4 and so to 50.
        QTest::newRow("half rounds up to even") << 2 << 30.0f << 60.0f << 47.5f << 4 << 50.0f;
        QTest::newRow("half rounds down to even") << 2 << 30.0f << 60.0f << 37.5f << 2 << 40.0f;
        QTest::newRow("last item") << 1 << 30.0f << 60.0f << 60.0f << 6 << 60.0f;
        // One step below the minimum gives -1, meaning nothing is selected. It is an accepted
        // result, and the 0 in the last column is not looked at.
        QTest::newRow("one step below is no selection") << 1 << 30.0f << 60.0f << 25.0f << -1 << 0.0f;
        // 2.5 goes to the even 2, where rounding halves upward would give 3.
        QTest::newRow("clutches half to even") << 3 << 0.0f << 4.0f << 2.5f << 2 << 2.0f;
        QTest::newRow("differential") << 0 << 62.0f << 66.0f << 64.0f << 2 << 64.0f;
        QTest::newRow("differential no selection") << 0 << 62.0f << 66.0f << 61.0f << -1 << 0.0f;
    }
    void positions()
    {
        QFETCH(int, combo);
        QFETCH(float, value);
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(float, stored);
        QFETCH(int, position);
        SetupDataTable table = test::emptySetupTable();
        const setupslots::DrivetrainList& list = drivetrainList(combo);
        test::setSlot(table, list.slot, value, minimum, maximum, 1.0f, 1.0f);
        // The count comes from the list built with the same limits, so the position is judged
        // against the items a user would see.
        const int count = static_cast<int>(drivetrainItems(table, finalDrives(), list).size());
        QCOMPARE(drivetrainPosition(table, list, count), position);
        if (position >= 0)
            QCOMPARE(positionValue(table, list, position), stored);
    }

    void positionOutsideTheList_data()
    {
        // Only -1 is allowed outside the list. 20 would be position -2, and 65 would be position 7
        // in a list whose last position is 6; both throw.
        QTest::addColumn<float>("value");
        QTest::newRow("two steps below") << 20.0f;
        QTest::newRow("one past the end") << 65.0f;
        QTest::newRow("far above") << 1.0e9f;
    }
    void positionOutsideTheList()
    {
        QFETCH(float, value);
        SetupDataTable table = test::emptySetupTable();
        const setupslots::DrivetrainList& power = drivetrainList(1);
        test::setSlot(table, power.slot, value, 30.0f, 60.0f, 5.0f, 5.0f);
        // 7 is the number of angles from 30 to 60 in steps of 5 and has to match the limits set
        // above.
        QVERIFY_THROWS_EXCEPTION(DrivetrainSelectionError, drivetrainPosition(table, power, 7));
    }

    void applySelection()
    {
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, setupslots::DifferentialSlot, 63.0f, 62.0f, 66.0f, 1.0f, 1.0f);
        test::setSlot(table, setupslots::PowerAngleSlot, 47.0f, 30.0f, 60.0f, 5.0f, 5.0f);
        test::setSlot(table, setupslots::CoastAngleSlot, 30.0f, 30.0f, 60.0f, 5.0f, 5.0f);
        test::setSlot(table, setupslots::ClutchesSlot, 2.0f, 0.0f, 4.0f, 1.0f, 1.0f);

        // Position 3 above the minimum of 62 stores 65. A new differential changes the overall
        // ratios and the speed bands but not the locking percentages; the power angle below does
        // the reverse.
        const SelectionOutcome differential = applyDrivetrainSelection(table, drivetrainList(0), 3);
        QCOMPARE(slotRow(table, setupslots::DifferentialSlot).Current, 65.0f);
        QVERIFY(differential.overallRatios && differential.redrawSpeedBands && !differential.lockingPercents);

        // A value off the grid is stored as the angle it is shown as.
        const int shown = drivetrainPosition(table, drivetrainList(1), 7);
        // 47 is shown as position 3, and applying that same position changes the stored 47 to 45.
        const SelectionOutcome power = applyDrivetrainSelection(table, drivetrainList(1), shown);
        QCOMPARE(slotRow(table, setupslots::PowerAngleSlot).Current, 45.0f);
        QVERIFY(power.lockingPercents && !power.overallRatios && !power.redrawSpeedBands);

        applyDrivetrainSelection(table, drivetrainList(2), 6);
        QCOMPARE(slotRow(table, setupslots::CoastAngleSlot).Current, 60.0f);
        applyDrivetrainSelection(table, drivetrainList(3), 4);
        QCOMPARE(slotRow(table, setupslots::ClutchesSlot).Current, 4.0f);

        // Nothing selected: the stored value is kept rather than replaced by one below the list.
        const SelectionOutcome none = applyDrivetrainSelection(table, drivetrainList(3), -1);
        QCOMPARE(slotRow(table, setupslots::ClutchesSlot).Current, 4.0f);
        // The outcome still asks for the locking percentages to be refreshed, although no value
        // was stored.
        QVERIFY(none.lockingPercents);
    }
};

// The .moc include has to follow the class, because Q_OBJECT is used in a .cpp file and the
// generated code needs the full class declaration.
TW_TEST(DrivetrainListsTest)
#include "DrivetrainListsTest.moc"
