// Fuel for a race on the 1967 Lotus 49 (Fuel Level 1..48 gallons in steps of 1): a race that fits, one
// that exactly fills the tank, the rounding up to the next gallon, the cap with the laps it falls short
// and the stops, in gallons and in litres; a race given in minutes; the lines the window prints.
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include "core/engineer/FuelMemory.h"
#include "core/engineer/FuelPlan.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::engineer;

class FuelPlanTest : public QObject
{
    Q_OBJECT

    SetupDocument m_lotus;

private slots:
    void initTestCase() { m_lotus = test::openedSetup("67", 0, "race.lo1"); }

    void racesOnOneTank_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("laps");
        QTest::addColumn<double>("perLap");
        QTest::addColumn<double>("reserve");
        QTest::addColumn<float>("level"); // gallons
        QTest::addColumn<double>("shortLaps");
        QTest::addColumn<int>("stops");
        // 21 x 1.4 = 29.4 gallons: up to 30.
        QTest::newRow("fits, rounded up") << 0 << 20.0 << 1.4 << 1.0 << 30.0f << 0.0 << 0;
        // 24 x 2 = 48: the whole tank, no stop.
        QTest::newRow("exactly fits") << 0 << 23.0 << 2.0 << 1.0 << 48.0f << 0.0 << 0;
        // 20 x 1.5 = 30 exactly: not 31.
        QTest::newRow("on a step") << 0 << 20.0 << 1.5 << 0.0 << 30.0f << 0.0 << 0;
        // 0.3 gallons is below the 1-gallon minimum.
        QTest::newRow("below the minimum") << 0 << 1.0 << 0.3 << 0.0 << 1.0f << 0.0 << 0;
        // 31 x 1.6 = 49.6 > 48: the tank lasts 30 laps, 1.0 short.
        QTest::newRow("one stop") << 0 << 30.0 << 1.6 << 1.0 << 48.0f << 1.0 << 1;
        // 101 x 1.2 = 121.2 gallons: three tanks; 48 / 1.2 = 40 laps, 61 short.
        QTest::newRow("two stops") << 0 << 100.0 << 1.2 << 1.0 << 48.0f << 61.0 << 2;
        // 5.3 l = 1.4001 gal; 21 laps = 29.40 gal: 30.
        QTest::newRow("litres, fits") << 1 << 20.0 << 5.3 << 1.0 << 30.0f << 0.0 << 0;
        // 7.5708 l = 2 gal exactly: 24 laps fill the tank.
        QTest::newRow("litres, exactly fits") << 1 << 23.0 << 7.5708 << 1.0 << 48.0f << 0.0 << 0;
        // 6.0566 l = 1.6 gal: as "one stop" in gallons.
        QTest::newRow("litres, one stop") << 1 << 30.0 << 6.05664 << 1.0 << 48.0f << 1.0 << 1;
    }
    void racesOnOneTank()
    {
        QFETCH(int, units);
        QFETCH(double, laps);
        QFETCH(double, perLap);
        QFETCH(double, reserve);
        QFETCH(float, level);
        QFETCH(double, shortLaps);
        QFETCH(int, stops);
        const FuelPlan plan = planFuel(m_lotus, {laps, perLap, reserve}, units);
        QCOMPARE(plan.level, level);
        QVERIFY2(qAbs(plan.shortLaps - shortLaps) < 1e-3, qPrintable(QString::number(plan.shortLaps)));
        QCOMPARE(plan.stops, stops);
    }

    void linesAsTheWindowShowsThem()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // 30.6 laps and 1 in reserve: 31.6 x 1.6 = 50.56 gallons; 48 gallons last 30 laps, 1.6 short.
        QCOMPARE(fuelPlanLines(m_lotus, planFuel(m_lotus, {30.6, 1.6, 1.0}, 0), {0, 0, english}),
                 QStringList({"Laps to run: 31.6", "Fuel needed: 50.6 gals", "Fuel to load: 48 gals",
                              "One load lasts: 30.0 laps", "1.6 laps short: one stop needed"}));
        // 21 x 5.3 = 111.3 l = 29.40 gal: 30 gallons, shown as 30 x 3.7854 = 113.56 l, "114"; they last
        // 30 / (5.3 / 3.7854) = 21.43 laps.
        QCOMPARE(fuelPlanLines(m_lotus, planFuel(m_lotus, {20, 5.3, 1.0}, 1), {1, 0, english}),
                 QStringList({"Laps to run: 21.0", "Fuel needed: 111.3 ltrs", "Fuel to load: 114 ltrs",
                              "One load lasts: 21.4 laps"}));
    }

    void minutesAndProblems()
    {
        // 30 minutes at 1:31: 19.8 laps, the twentieth is finished; exactly 20 at 1:30.
        QCOMPARE(lapsInMinutes(30, 91), 20.0);
        QCOMPARE(lapsInMinutes(30, 90), 20.0);
        QCOMPARE(lapsInMinutes(30, 89), 21.0);
        QVERIFY(fuelRequestProblem({20, 1.4, 1}).isEmpty());
        QVERIFY(!fuelRequestProblem({0, 1.4, 1}).isEmpty());
        QVERIFY(!fuelRequestProblem({20, 0, 1}).isEmpty());
        QVERIFY(!fuelRequestProblem({20, 1.4, -1}).isEmpty());
    }

    void figuresAreRememberedPerCarAndTrack()
    {
        QTemporaryDir dir;
        FuelMemory(dir.filePath("a.ini")).remember("1967 lo1", "Monza", {1.4, 91.5});
        const FuelMemory memory(dir.filePath("a.ini"));
        const std::optional<LapFigures> monza = memory.recall("1967 lo1", "Monza");
        QVERIFY(monza);
        QCOMPARE(monza->perLapGallons, 1.4);
        QCOMPARE(monza->lapSeconds, 91.5);
        QVERIFY(!memory.recall("1967 lo1", "Spa"));
        QVERIFY(!memory.recall("1967 bb1", "Monza"));
    }
};

TW_TEST(FuelPlanTest)
#include "FuelPlanTest.moc"
