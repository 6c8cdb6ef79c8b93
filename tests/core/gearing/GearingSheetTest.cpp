// The gearing sheet of the 1967 default setup, worked out by hand from the engine constants, in both
// units; upshifts below and at the maximum rpm; gears and differentials the gear table does not have.
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "core/catalogue/DataFiles.h"
#include "core/catalogue/StartingSetup.h"
#include "core/editing/DrivetrainLists.h"
#include "core/gearing/GearingSheet.h"
#include "core/gearing/GearingSheetText.h"

#include <QTest>

using namespace tw;
using namespace tw::gearing;

namespace {

constexpr int16_t Brabham = 0; // BT24-Repco, engine entry 0
constexpr int16_t Lotus = 5;   // 49-Ford DFV, engine entry 5

// The 1967 default setup as the window shows it after start-up, for a chassis of the 1967 mod.
SetupContent default1967(const QString& programDir, int16_t chassis)
{
    SetupContent setup;
    setup.ChassisIndex = chassis;
    catalogue::loadDefaultSetup(programDir, 0, setup.Image);
    const catalogue::SetupData data = catalogue::loadSetupData(programDir, 0);
    setup.SetupData = data.table;
    setup.SetupText = data.text;
    catalogue::loadGearData(programDir, 0, setup.GearData);
    decodeIntoTable(setup.Image, setup.SetupData, setup.GearData, 0);
    const setupslots::DrivetrainList& list = editing::drivetrainList(0);
    const int items = static_cast<int>(editing::drivetrainItems(setup.SetupData, setup.GearData, list).size());
    setup.Drivetrain.position[0] = editing::drivetrainPosition(setup.SetupData, list, items);
    return setup;
}

QString table(const QStringList& rows)
{
    return gearingColumnTitles().join('\t') + '\n' + rows.join('\n') + '\n';
}

QString textOf(const SetupContent& setup, bool metric)
{
    return gearingSheetTable(computeGearingSheet(setup, metric), QLocale(QLocale::English, QLocale::UnitedStates));
}

// A curve with its points every 200 rpm from firstRpm and the torque that torqueOf gives at each.
template <typename TorqueOf> engine::EngineCurve curveOf(float firstRpm, TorqueOf torqueOf)
{
    engine::EngineCurve curve{};
    for (int r = 0; r < engine::EngineCurveRows; ++r) {
        const float rpm = firstRpm + 200.0f * r;
        curve[size_t(r)] = {rpm, 0.0f, torqueOf(rpm)};
    }
    return curve;
}

} // namespace

// The 1967 default setup (data/defaults/67.txt): gear sets 20, 40, 56, 69, 79 of "67 Gear Data.ini"
// (12/35 2.917, 14/27 1.929, 21/29 1.381, 20/21 1.050, 29/25 0.862), differential 13 (8/28, 3.500); both
// cars have 5 forward gears, so five rows. Overall = ratio x 3.5 in single precision: 10.2095003 reads
// 10.210, but 1.381 x 3.5 is 4.8334999 and reads 4.833, 1.05 x 3.5 is 3.6749997 and reads 3.675.
//
// Road speed (SpeedFactor, tyre radius 13.5 in): k = 1 / overall x 0.897 x (13.5 x 6.2832 / 12) x
// (60 / 5280) = 0.0720515 / overall mph per rpm: 0.0070573, 0.0106719, 0.0149067, 0.0196059, 0.0238818
// for gears 1..5. km/h = mph x 1.609344.
//
// Both engines are cubic BMEP curves; torque = D / 61.023 x BMEP x 5252 / 13000 = 1.211543 x BMEP lb-ft for
// D = 183 cu in. The chart's 90% band runs over the 200 rpm points around the peak while the torque stays at
// 90% of it (downwards at 90% counts, upwards not); its speeds are whole mph, rounded from rpm x k.
//
// Lotus 49, entry 5: MaxRpm 9400; BMEP = 78 + 0.0121547 r + 4.382e-6 r^2 - 4.763e-10 r^3. Peak at 7200 rpm:
// BMEP 214.90, 260.36 lb-ft, 90% = 234.32. 5400 rpm gives 237.97 and 5200 rpm 233.49, so the band starts
// at 5400; 9000 rpm gives 236.38 and 9200 rpm 229.98, so it ends at 9000.
//   Gear 1: top 9400 k = 66.34 mph (106.8 km/h); band 5400 k = 38.1 -> 38, 9000 k = 63.5 -> 64
//   (61.2 - 103.0 km/h).
// Brabham BT24, entry 0: MaxRpm 8700; BMEP = 30 + 0.0599 r - 4.99e-6 r^2 - 8.43e-15 r^3. Peak at 6000 rpm:
// BMEP 209.76, 254.13 lb-ft, 90% = 228.72. 4000 rpm gives 229.90 and 3800 rpm 224.82; 8000 rpm gives
// 229.99 and 8200 rpm 224.92: the band is 4000 to 8000 rpm (4000 k = 28.2 -> 28, 8000 k = 56.5 -> 56 in
// gear 1).
//
// Upshifts: the torque curves are so flat that every default gear pulls harder than the next one up to
// MaxRpm, e.g. Lotus 1st at 9400 rpm: 222.73 x 10.2095 = 2274.0 against the torque at 9400 x 6.7515 /
// 10.2095 = 6216 rpm, 252.56 x 6.7515 = 1705.1. So every gear shifts at MaxRpm, drops to MaxRpm x
// overall(g+1) / overall(g) to 10 rpm (9400 x 6.7515 / 10.2095 = 6216.2 -> 6220) and is then at its top
// speed.
class GearingSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_program = std::make_unique<test::TempProgramDir>(); }

    void defaultSetupSheet_data()
    {
        QTest::addColumn<int>("chassis");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Lotus 49, mph") << int(Lotus) << false
                                       << "1967, Lotus 49-Ford V8 DFV, F1    Max RPM 9,400    Speeds in mph"
                                       << table({"1\t12/35\t2.917\t10.210\t66.3\t38.0 - 64.0\t9,400\t6,220\t66.3",
                                                 "2\t14/27\t1.929\t6.752\t100.3\t58.0 - 96.0\t9,400\t6,730\t100.3",
                                                 "3\t21/29\t1.381\t4.833\t140.1\t80.0 - 134.0\t9,400\t7,150\t140.1",
                                                 "4\t20/21\t1.050\t3.675\t184.3\t106.0 - 176.0\t9,400\t7,720\t184.3",
                                                 "5\t29/25\t0.862\t3.017\t224.5\t129.0 - 215.0\t\t\t"});
        QTest::newRow("Lotus 49, km/h") << int(Lotus) << true
                                        << "1967, Lotus 49-Ford V8 DFV, F1    Max RPM 9,400    Speeds in km/h"
                                        << table({"1\t12/35\t2.917\t10.210\t106.8\t61.2 - 103.0\t9,400\t6,220\t106.8",
                                                  "2\t14/27\t1.929\t6.752\t161.4\t93.3 - 154.5\t9,400\t6,730\t161.4",
                                                  "3\t21/29\t1.381\t4.833\t225.5\t128.7 - 215.7\t9,400\t7,150\t225.5",
                                                  "4\t20/21\t1.050\t3.675\t296.6\t170.6 - 283.2\t9,400\t7,720\t296.6",
                                                  "5\t29/25\t0.862\t3.017\t361.3\t207.6 - 346.0\t\t\t"});
        QTest::newRow("Brabham BT24, mph")
            << int(Brabham) << false << "1967, Brabham BT24-Repco V8, F1    Max RPM 8,700    Speeds in mph"
            << table({"1\t12/35\t2.917\t10.210\t61.4\t28.0 - 56.0\t8,700\t5,750\t61.4",
                      "2\t14/27\t1.929\t6.752\t92.8\t43.0 - 85.0\t8,700\t6,230\t92.8",
                      "3\t21/29\t1.381\t4.833\t129.7\t60.0 - 119.0\t8,700\t6,610\t129.7",
                      "4\t20/21\t1.050\t3.675\t170.6\t78.0 - 157.0\t8,700\t7,140\t170.6",
                      "5\t29/25\t0.862\t3.017\t207.8\t96.0 - 191.0\t\t\t"});
        QTest::newRow("Brabham BT24, km/h")
            << int(Brabham) << true << "1967, Brabham BT24-Repco V8, F1    Max RPM 8,700    Speeds in km/h"
            << table({"1\t12/35\t2.917\t10.210\t98.8\t45.1 - 90.1\t8,700\t5,750\t98.8",
                      "2\t14/27\t1.929\t6.752\t149.4\t69.2 - 136.8\t8,700\t6,230\t149.4",
                      "3\t21/29\t1.381\t4.833\t208.7\t96.6 - 191.5\t8,700\t6,610\t208.7",
                      "4\t20/21\t1.050\t3.675\t274.5\t125.5 - 252.7\t8,700\t7,140\t274.5",
                      "5\t29/25\t0.862\t3.017\t334.4\t154.5 - 307.4\t\t\t"});
    }
    void defaultSetupSheet()
    {
        QFETCH(int, chassis);
        QFETCH(bool, metric);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        const SetupContent setup = default1967(m_program->path(), int16_t(chassis));
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(gearingSheetCaption(computeGearingSheet(setup, metric), english), caption);
        QCOMPARE(textOf(setup, metric), expected);
    }

    // 5th gear on gear set 72 (25/25, 1.000): overall 3.5, k = 0.0205861, and 4th (3.675) now shifts below
    // MaxRpm, where the force in 5th at the lower rpm catches up (torque joined linearly between the
    // 200 rpm points). Ratio of the shift: 3.5 / 3.675 = 0.952381.
    //   Lotus at 9080 rpm: 233.82 x 3.675 = 859.31 <= torque(8647.6) 245.61 x 3.5 = 859.65; at 9070 rpm
    //   4th still pulls harder (860.48 > 860.45). Drop 8647.6 -> 8650; 9080 x 0.0196059 = 178.0 mph.
    //   Brabham at 8450 rpm: 217.85 x 3.675 = 800.61 <= torque(8047.6) 228.79 x 3.5 = 800.75; at 8440 rpm
    //   801.72 > 801.60. Drop 8047.6 -> 8050; 8450 x 0.0196059 = 165.7 mph.
    void closeGearsShiftBelowMaxRpm_data()
    {
        QTest::addColumn<int>("chassis");
        QTest::addColumn<QString>("fourth");
        QTest::newRow("Lotus 49") << int(Lotus) << "4\t20/21\t1.050\t3.675\t184.3\t106.0 - 176.0\t9,080\t8,650\t178.0";
        QTest::newRow("Brabham BT24") << int(Brabham)
                                      << "4\t20/21\t1.050\t3.675\t170.6\t78.0 - 157.0\t8,450\t8,050\t165.7";
    }
    void closeGearsShiftBelowMaxRpm()
    {
        QFETCH(int, chassis);
        QFETCH(QString, fourth);
        SetupContent setup = default1967(m_program->path(), int16_t(chassis));
        slotRow(setup.SetupData, setupslots::FirstGearSetSlot + 4).Current = 72;
        QCOMPARE(textOf(setup, false).split('\n').value(4), fourth);
    }

    // A gear set or a differential the gear table does not have: the gear's cells stay empty, and so do
    // the upshift cells of the gear below it; every other gear keeps its numbers.
    void rowsOutsideTheGearTableLeaveCellsEmpty()
    {
        const SetupContent original = default1967(m_program->path(), Lotus);
        const QStringList before = textOf(original, false).split('\n');

        SetupContent noThird = original;
        slotRow(noThird.SetupData, setupslots::FirstGearSetSlot + 2).Current = 95;
        const QStringList after = textOf(noThird, false).split('\n');
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after[1], before[1]);
        QCOMPARE(after[2], "2\t14/27\t1.929\t6.752\t100.3\t58.0 - 96.0\t\t\t");
        QCOMPARE(after[3], "3\t\t\t\t\t\t\t\t");
        QCOMPARE(after[4], before[4]);
        QCOMPARE(after[5], before[5]);

        SetupContent noDifferential = original;
        noDifferential.Drivetrain.position[0] = 90;
        QCOMPARE(textOf(noDifferential, false).split('\n').value(1), "1\t12/35\t2.917\t\t\t\t\t\t");
    }

    void upshiftAtMaxRpmWhenThisGearPullsHarderThroughout()
    {
        // Flat torque: this gear's larger ratio always wins.
        const engine::EngineCurve flat = curveOf(0, [](float) { return 200.0f; });
        QCOMPARE(bestUpshift(flat, 9000, 4.0f, 3.0f).shiftAt, 9000);
        QCOMPARE(bestUpshift(flat, 9000, 4.0f, 3.0f).dropTo, 6750);
        // The peak lies above MaxRpm: no rpm to search.
        const engine::EngineCurve rising = curveOf(0, [](float rpm) { return rpm; });
        QCOMPARE(bestUpshift(rising, 9000, 4.0f, 3.9f).shiftAt, 9000);
        // Torque falling from its peak at 6000 rpm: 4 x (12000 - r) <= 3.2 x (0.8 r) from r = 7317.1, so 7320
        // on the grid (7310 gives 18760 > 18713.6), dropping to 0.8 x 7320 = 5856 -> 5860.
        const engine::EngineCurve peaked = curveOf(0, [](float rpm) { return rpm <= 6000 ? rpm : 12000 - rpm; });
        QCOMPARE(bestUpshift(peaked, 9000, 4.0f, 3.2f).shiftAt, 7320);
        QCOMPARE(bestUpshift(peaked, 9000, 4.0f, 3.2f).dropTo, 5860);
    }

    // A point engine's curve goes on past its last point with that segment's cubic: the 1966 Brabham BT19
    // (MaxRpm 8700) reaches 7897 lb-ft at 14000 rpm. The upshifts read only what the torque chart draws,
    // rows 1..44 (200..8800 rpm), whose peak is at 6400 rpm beside the 190 psi point at 6500.
    void upshiftsReadTheTorqueChartsCurve()
    {
        engine::EngineCurve curve{};
        QVERIFY(engine::ComputeEngineCurve(2, 0, 0, curve));
        QVERIFY(curve[70][engine::CurveTorque] > 7000);
        const engine::CurveTable drawn = torqueChartCurve(curve, 8700);
        QCOMPARE(drawn.size(), size_t(44));
        QCOMPARE(drawn.front()[engine::CurveRpm], 200.0f);
        QCOMPARE(drawn.back()[engine::CurveRpm], 8800.0f);
        const int shiftAt = bestUpshift(drawn, 8700, 4.0f, 3.8f).shiftAt;
        QVERIFY2(shiftAt >= 6400 && shiftAt < 8700, qPrintable(QString::number(shiftAt)));
    }

    void torqueIsJoinedLinearlyAndZeroOffTheCurve()
    {
        const engine::EngineCurve curve = curveOf(1000, [](float rpm) { return rpm / 10; });
        QCOMPARE(torqueAt(curve, 999.9), 0.0);
        QCOMPARE(torqueAt(curve, 1000), 100.0);
        QCOMPARE(torqueAt(curve, 1250), 125.0);
        QCOMPARE(torqueAt(curve, 15000), 1500.0);
        QCOMPARE(torqueAt(curve, 15000.1), 0.0);
    }

private:
    std::unique_ptr<test::TempProgramDir> m_program;
};

TW_TEST(GearingSheetTest)
#include "GearingSheetTest.moc"
