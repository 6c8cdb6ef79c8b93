/*
 * Checks the texts built from the setup and gear tables: value labels, unit captions, gear and
 * overall ratios, the locking percentage, and which gear rows are visible. For a value label, the
 * number in the slot's row is multiplied by the factor for the unit system, rounded to the
 * decimals in force and written by the locale; valueLabelText adds the wings' "None". The decimals
 * come from a table indexed by slot and Fine Adjust, and are raised when the step in force needs
 * more. The tests fill tables by hand and compare finished strings, so rounding, grouping and sign
 * are checked together.
 */
#include "core/editing/ValueFormat.h"
#include "common/EditorTables.h"
#include "common/TestRegistry.h"
#include "core/editing/DisplayTables.h"

#include <QTest>

using namespace tw;
using namespace tw::editing;

namespace {
// A fixed locale keeps the expected separators independent of the machine's own settings.
const QLocale usLocale(QLocale::English, QLocale::UnitedStates);
}

class ValueFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void slotValue_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("current");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("fine");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pressure English") << 0 << 20.0f << 0 << 0 << "20";
        // 20 * 6.8947 = 137.894, which reads 138 without decimals and 137.9 in the next row, where
        // Fine Adjust allows one.
        QTest::newRow("pressure metric") << 1 << 20.0f << 1 << 0 << "138";
        QTest::newRow("pressure metric fine") << 2 << 20.0f << 1 << 1 << "137.9";
        QTest::newRow("pressure English fine") << 3 << 20.0f << 0 << 1 << "20.0";
        // A result of a thousand or more gets the locale's group separator. Fine Adjust adds no
        // decimals to this slot, as the next row shows.
        QTest::newRow("wheel rate metric grouped") << 4 << 800.0f << 1 << 0 << "1,401";
        QTest::newRow("wheel rate fine keeps none") << 7 << 800.0f << 1 << 1 << "1,401";
        // Units do not touch this slot: the metric label is the same 7.
        QTest::newRow("bump is a plain number") << 9 << 7.0f << 1 << 0 << "7";
        QTest::newRow("camber two decimals") << 16 << -1.5f << 0 << 0 << "-1.50";
        QTest::newRow("camber metric unchanged") << 19 << -1.5f << 1 << 1 << "-1.50";
        // A tiny negative left over from single-precision stepping rounds to zero and must then
        // lose its minus sign, or the label would read "-0.00".
        QTest::newRow("camber tiny negative") << 18 << -1.49011612e-08f << 0 << 0 << "0.00";
        QTest::newRow("bump rubber cm") << 20 << 1.0f << 1 << 0 << "2.54";
        QTest::newRow("toe three decimals") << 24 << 0.125f << 0 << 0 << "0.125";
        // 2.54 as a float is a little below 2.54.
        QTest::newRow("toe metric single precision") << 25 << 0.125f << 1 << 0 << "0.317";
        QTest::newRow("roll bar metric") << 26 << 800.0f << 1 << 0 << "1,401";
        QTest::newRow("ride height metric") << 28 << 3.5f << 1 << 0 << "8.89";
        // 20 * 3.7854 = 75.708, rounded to 76.
        QTest::newRow("fuel litres") << 30 << 20.0f << 1 << 0 << "76";
        QTest::newRow("steering ratio") << 31 << 16.0f << 1 << 0 << "16";
        QTest::newRow("brake bias") << 32 << 55.0f << 1 << 1 << "55";
        QTest::newRow("wing zero") << 33 << 0.0f << 0 << 0 << "0";
        // Zero still counts as a wing and shows its number; "None" starts below zero. Fine Adjust
        // raises this slot from no decimals to two.
        QTest::newRow("wing zero fine") << 34 << 0.0f << 1 << 1 << "0.00";
    }
    void slotValue()
    {
        QFETCH(QString, expected);
        QFETCH(int, slot);
        QFETCH(float, current);
        QFETCH(int, units);
        QFETCH(int, fine);
        SetupDataTable table = test::emptySetupTable();
        // Only Current is set here, so the expected decimals are those of the display table, with
        // no finer step asking for more.
        slotRow(table, slot).Current = current;
        QCOMPARE(valueLabelText(table, slot, units, fine, usLocale), expected);
    }

    void stepDecimals_data()
    {
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("decimals");
        QTest::newRow("whole") << 10.0f << 0;
        QTest::newRow("half") << 0.5f << 1;
        QTest::newRow("quarter") << 0.25f << 2;
        // 0.1f is stored as roughly 0.100000001, and counting the digits of that exact value would
        // give far too many decimals. The count must be that of the short decimal form.
        QTest::newRow("tenth, not its binary digits") << 0.1f << 1;
        QTest::newRow("toe") << 0.005f << 3;
        // The sign plays no part: -0.05 needs two decimals just as 0.05 does. A step of zero needs
        // none.
        QTest::newRow("negative") << -0.05f << 2;
        QTest::newRow("none") << 0.0f << 0;
    }
    void stepDecimals()
    {
        QFETCH(float, step);
        QFETCH(int, decimals);
        // The namespace is written out because this test method has the same name and would
        // otherwise hide the function.
        QCOMPARE(editing::stepDecimals(step), decimals);
    }

    // A data file with steps finer than the table's decimals: the label shows what the step needs, so
    // every click shows, and never fewer decimals than the table's.
    void finerStepsShowTheirDecimals_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("step");
        QTest::addColumn<float>("fineStep");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("fine");
        QTest::addColumn<float>("current");
        QTest::addColumn<QString>("expected");
        // The table gives this slot no decimals, but a Step of 0.5 needs one, and the larger count
        // wins. Without that, 37.5 would be rounded to a whole number and some clicks would seem
        // to do nothing or to jump.
        QTest::newRow("half-psi step") << 0 << 0.5f << 0.1f << 0 << 0 << 37.5f << "37.5";
        // The decimals are taken from the step as stored, before conversion: 37.5 * 6.8947 =
        // 258.551, shown with the one decimal that 0.5 needs.
        QTest::newRow("half-psi step metric") << 1 << 0.5f << 0.1f << 1 << 0 << 37.5f << "258.6";
        QTest::newRow("fine pressure keeps one") << 2 << 0.5f << 0.1f << 0 << 1 << 37.5f << "37.5";
        // Fine Adjust gives one decimal from the table, but a FineStep of 0.25 needs two.
        QTest::newRow("fine pressure quarter") << 3 << 1.0f << 0.25f << 0 << 1 << 37.25f << "37.25";
        QTest::newRow("fine steering") << 31 << 1.0f << 0.1f << 0 << 1 << 14.6f << "14.6";
        // Only the step in force counts. Fine Adjust is off, so the FineStep of 0.1 adds no
        // decimal, unlike in the row above.
        QTest::newRow("steering, Step in force") << 31 << 1.0f << 0.1f << 0 << 0 << 15.0f << "15";
        QTest::newRow("fine fuel") << 30 << 1.0f << 0.5f << 0 << 1 << 20.5f << "20.5";
        // A Step of 1 needs no decimals, but the table's two are a lower bound. The value also
        // lies below the Minimum of 0 set in the test, which does not affect the text.
        QTest::newRow("coarse camber keeps two") << 16 << 1.0f << 1.0f << 0 << 0 << -1.0f << "-1.00";
        QTest::newRow("wing half step") << 33 << 0.5f << 0.1f << 0 << 0 << 2.5f << "2.5";
    }
    void finerStepsShowTheirDecimals()
    {
        QFETCH(int, slot);
        QFETCH(float, step);
        QFETCH(float, fineStep);
        QFETCH(int, units);
        QFETCH(int, fine);
        QFETCH(float, current);
        QFETCH(QString, expected);
        SetupDataTable table = test::emptySetupTable();
        test::setSlot(table, slot, current, 0.0f, 100.0f, step, fineStep);
        QCOMPARE(valueLabelText(table, slot, units, fine, usLocale), expected);
    }

    void localeSeparators()
    {
        SetupDataTable table = test::emptySetupTable();
        slotRow(table, 4).Current = 800.0f;
        slotRow(table, 16).Current = -0.25f;
        // German swaps the two separators, so 1401 is grouped with a point and -0.25 is written
        // with a comma.
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(slotValueText(table, 4, 1, 0, german), QStringLiteral("1.401"));
        QCOMPARE(slotValueText(table, 16, 0, 0, german), QStringLiteral("-0,25"));
    }

    void wingNone_data()
    {
        QTest::addColumn<float>("current");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("fine");
        QTest::newRow("no wing English") << -1.0f << 0 << 0;
        QTest::newRow("no wing metric fine") << -1.0f << 1 << 1;
        // A fine step can leave a wing between 0 and -1, and that already reads "None".
        QTest::newRow("part way down") << -0.5f << 0 << 1;
    }
    void wingNone()
    {
        QFETCH(int, units);
        QFETCH(int, fine);
        QFETCH(float, current);
        SetupDataTable table = test::emptySetupTable();
        for (int slot : {setupslots::FrontWingSlot, setupslots::RearWingSlot}) {
            slotRow(table, slot).Current = current;
            QCOMPARE(valueLabelText(table, slot, units, fine, usLocale), QStringLiteral("None"));
        }
        // Only the wings have "None"; any other value label shows its number.
        slotRow(table, 16).Current = -1.0f;
        QCOMPARE(valueLabelText(table, 16, 0, 0, usLocale), QStringLiteral("-1.00"));
    }

    void tableLayoutAndBounds()
    {
        // 70 is two blocks of 35 slots, English first and metric second, so a factor sits at slot
        // + 35 * units. DisplayDecimals has the same layout, with Fine Adjust in place of the
        // units.
        QCOMPARE(UnitFactors.size(), size_t(70));
        TW_COMPARE_BITS(UnitFactors[0 + 35], 6.8947f);
        TW_COMPARE_BITS(UnitFactors[30 + 35], 3.7854f);
        TW_COMPARE_BITS(UnitFactors[30], 1.0f);
        QCOMPARE(DisplayDecimals[33], int16_t(0));
        QCOMPARE(DisplayDecimals[33 + 35], int16_t(2));
        QCOMPARE(UnitCaptions[14], QStringLiteral("Static Ride Height, in"));
        QCOMPARE(UnitCaptions[17], QStringLiteral("Static Ride Height, in"));
        // Captions have their own block size of 19, so the metric caption of number 6 is at 6 + 19
        // = 25.
        QCOMPARE(UnitCaptions[6 + 19], QStringLiteral("Tire Pressure, kPa"));
        QCOMPARE(unitCaption(11, 1), QStringLiteral("Bump Rubber, cm"));
        QCOMPARE(unitCaption(18, 1), QStringLiteral("Fuel Level, ltrs"));
        // Arguments must be checked one by one. Slot 35 with English units gives flat index 35,
        // which is inside the array but holds the metric factor of slot 0. Caption 19 would
        // likewise land on the first metric caption.
        QVERIFY_THROWS_EXCEPTION(RangeError, unitFactor(35, 0));
        QVERIFY_THROWS_EXCEPTION(RangeError, displayDecimals(0, 2));
        QVERIFY_THROWS_EXCEPTION(RangeError, unitCaption(19, 0));
        SetupDataTable table = test::emptySetupTable();
        QVERIFY_THROWS_EXCEPTION(RangeError, slotValueText(table, 42, 0, 0, usLocale));
    }

    void gearTexts_data()
    {
        QTest::addColumn<float>("gearSet");
        QTest::addColumn<float>("differentialMinimum");
        QTest::addColumn<int>("differentialPosition");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("overall");
        // The final drive is the gear row at the differential's Minimum plus the selected
        // position: 60 + 0 holds 4.0, and 3.444 * 4.0 = 13.776 reads 13.78.
        QTest::newRow("gear times final drive") << 2.0f << 60.0f << 0 << "11/38"
                                                << "13.78";
        // Position 1 picks row 61: 0.861 * 1.0 reads ".86", with no zero before the point.
        QTest::newRow("below one") << 3.0f << 60.0f << 1 << "31/27"
                                   << ".86";
        // A gear set of 2.5 picks row 2, so a half goes to the even neighbour; rounding up would
        // pick row 3 and give "31/27".
        QTest::newRow("half rounds to even row") << 2.5f << 60.0f << 0 << "11/38"
                                                 << "13.78";
        QTest::newRow("gear set past the table") << 90.0f << 60.0f << 0 << ""
                                                 << "";
        QTest::newRow("negative gear set") << -1.0f << 60.0f << 0 << ""
                                           << "";
        // A position of -1 means no selection: the overall ratio is blank while the gear's own
        // label stays.
        QTest::newRow("no differential selected") << 2.0f << 0.0f << -1 << "11/38"
                                                  << "";
        // 89 + 1 = 90 is past the last gear row, so the final drive is missing and only the
        // overall ratio is blank.
        QTest::newRow("differential past the table") << 2.0f << 89.0f << 1 << "11/38"
                                                     << "";
    }
    void gearTexts()
    {
        QFETCH(float, gearSet);
        QFETCH(float, differentialMinimum);
        QFETCH(QString, label);
        QFETCH(int, differentialPosition);
        QFETCH(QString, overall);
        GearDataTable gears;
        // Ratios are stored as text and have to be read as numbers before they are multiplied.
        test::setGear(gears, 2, "11/38", "3.444");
        test::setGear(gears, 3, "31/27", "0.861");
        test::setGear(gears, 60, "8/32", "4.0");
        test::setGear(gears, 61, "13/13", "1.0");
        SetupDataTable table = test::emptySetupTable();
        slotRow(table, 44).Current = gearSet;
        slotRow(table, setupslots::DifferentialSlot).Minimum = differentialMinimum;
        QCOMPARE(gearLabelText(table, gears, 44), label);
        QCOMPARE(overallRatioText(table, gears, 44, differentialPosition), overall);
    }

    void lockingPercent_data()
    {
        QTest::addColumn<QString>("clutches");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("expected");
        // The expected figures agree with 5 * (clutches + 1) * cos(angle): here 5 * 4 * 0.7071 =
        // 14.14, shown as 14. The texts start with a space, which must not upset the reading of
        // the number.
        QTest::newRow("3 at 45") << " 3"
                                 << " 45"
                                 << "14";
        // By the same sum this is 5 * 1 * 0.5, right at 2.5, so the result depends on the last
        // bits of the cosine and on the rounding. The label must read 3, not 2.
        QTest::newRow("0 at 60 just above a half") << " 0"
                                                   << " 60"
                                                   << "3";
        QTest::newRow("4 at 30") << " 4"
                                 << " 30"
                                 << "22";
        QTest::newRow("3 at 60") << " 3"
                                 << " 60"
                                 << "10";
        // Empty texts count as 0 clutches at 0 degrees, which gives 5 * 1 * 1 = 5 and not a blank
        // label.
        QTest::newRow("no selection reads zero") << ""
                                                 << ""
                                                 << "5";
    }
    void lockingPercent()
    {
        QFETCH(QString, clutches);
        QFETCH(QString, angle);
        QFETCH(QString, expected);
        QCOMPARE(lockingPercentText(clutches, angle, usLocale), expected);
    }

    void gearRows_data()
    {
        QTest::addColumn<float>("gearCount");
        QTest::addColumn<QList<bool>>("visible");
        QTest::newRow("two gears") << 2.0f << QList<bool>{true, true, false, false, false, false};
        QTest::newRow("four gears") << 4.0f << QList<bool>{true, true, true, true, false, false};
        QTest::newRow("five gears") << 5.0f << QList<bool>{true, true, true, true, true, false};
        QTest::newRow("six gears") << 6.0f << QList<bool>{true, true, true, true, true, true};
        // Two rows are the least ever expected: a gear count of 0 gives the same result as a count
        // of 2.
        QTest::newRow("no entry") << 0.0f << QList<bool>{true, true, false, false, false, false};
    }
    void gearRows()
    {
        QFETCH(float, gearCount);
        QFETCH(QList<bool>, visible);
        const std::array<bool, 6> rows = visibleGearRows(gearCount);
        // The fixed array is turned into a QList to match the column's type.
        QCOMPARE(QList<bool>(rows.begin(), rows.end()), visible);
    }
};

TW_TEST(ValueFormatTest)
#include "ValueFormatTest.moc"
