// What the speed chart's tooltip names under the pointer: the gear row and the road speed there.
#include "core/engine/SpeedChartPointer.h"
#include "common/TestRegistry.h"

#include <QTest>

using namespace tw::engine;

// The 1967 Lotus 49 (5 gears) in a 281 x 209 picture at scale 1 with 15 twips per pixel. Speeds: 0 mph at
// x = 32, the axis end (220 mph, or 360 km/h) at 281 - 21 = 260, so 228 pixels for the whole axis. Rows:
// top = 0.8 x 37 -> 30, bottom = 209 - 30 - 0.8 x 28 -> 157, spacing 127 / 5 = 25.4; gear g's torque bar at
// 30 + 25.4 (g - 1) and its power bar a quarter spacing lower, so row g's middle is at 33.175 + 25.4 (g - 1)
// and the row reaches 12.7 above and below it.
class SpeedChartPointerTest : public QObject
{
    Q_OBJECT
private slots:
    void namesTheGearRowAndSpeed_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("text"); // empty: nothing under the pointer
        const double hundredMph = 32 + 228 * 100.0 / 220;
        QTest::newRow("gear 1, 100 mph") << false << QPointF(hundredMph, 33) << "Gear 1, 100.0 mph";
        QTest::newRow("gear 1, top of its row") << false << QPointF(hundredMph, 20.5) << "Gear 1, 100.0 mph";
        QTest::newRow("above gear 1") << false << QPointF(hundredMph, 20.4) << "";
        QTest::newRow("gear 2, top of its row") << false << QPointF(hundredMph, 45.9) << "Gear 2, 100.0 mph";
        QTest::newRow("gear 5") << false << QPointF(hundredMph, 140) << "Gear 5, 100.0 mph";
        QTest::newRow("row 6: no sixth gear") << false << QPointF(hundredMph, 150) << "";
        QTest::newRow("0 mph") << false << QPointF(32, 33) << "Gear 1, 0.0 mph";
        QTest::newRow("left of the axis") << false << QPointF(31.9, 33) << "";
        QTest::newRow("axis end") << false << QPointF(260, 33) << "Gear 1, 220.0 mph";
        QTest::newRow("right of the axis") << false << QPointF(260.1, 33) << "";
        QTest::newRow("km/h") << true << QPointF(32 + 228 / 2.0, 58.6) << "Gear 2, 180.0 km/h";
    }
    void namesTheGearRowAndSpeed()
    {
        QFETCH(bool, metric);
        QFETCH(QPointF, at);
        QFETCH(QString, text);
        SpeedChartInput input;
        input.mod = 0;
        input.chassis = 5;
        input.metric = metric;
        input.gearRatios = {2.917f, 1.929f, 1.381f, 1.05f, 0.95f, 0.8f};
        input.differentialRatio = 3.5f;
        EngineCurve curve{};
        QVERIFY(ComputeEngineCurve(0, 0, 5, curve));
        const SpeedChartPlan plan = planSpeedBandsChart(input, curve, 281, 209);
        QCOMPARE(plan.axis.xMax, metric ? 360 : 220); // the bands fit: the axis is not grown
        const std::optional<SpeedChartPoint> point = speedChartPointAt(plan.mapping, at);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(point ? speedChartPointText(*point, english) : QString(), text);
    }
};

TW_TEST(SpeedChartPointerTest)
#include "SpeedChartPointerTest.moc"
