/*
 * Times the engine curve computation for two data rows, then the painting of the torque and speed
 * bands charts into picture areas that are sized but not shown on screen. Each part builds its
 * inputs before the measured block, so only the computing or painting is counted.
 */
#include "common/TestRegistry.h"
#include "core/engine/SpeedBandsChart.h"
#include "core/engine/TorqueChart.h"
#include "gui/ui/ChartPainting.h"
#include "gui/ui/LineElement.h"
#include "gui/ui/PictureArea.h"

#include <QTest>

using namespace tw::engine;

class ChartsBench : public QObject
{
    Q_OBJECT
private slots:
    void engineCurve_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::newRow("cubic: 1967 Lotus 49") << 0 << 5;
        QTest::newRow("points: 1966 Brabham BT19") << 2 << 0;
    }
    void engineCurve()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        EngineCurve curve{};
        // Called ahead of the measured block, so its cost stays out of the figure.
        engineTables();
        QBENCHMARK
        {
            ComputeEngineCurve(int16_t(mod), 0, int16_t(chassis), curve);
        }
        // The curve starts zeroed, so a computation that wrote nothing here would fail.
        QVERIFY(curve[45][CurveHorsepower] > 0);
    }

    void redrawBothCharts()
    {
        QFont font("Arial");
        font.setPointSizeF(7.8);
        tw::PictureArea torque, speed;
        for (tw::PictureArea* picture : {&torque, &speed}) {
            picture->setFont(font);
            picture->resize(281, 209);
        }
        tw::LineElement maxSpeed(&speed);
        // Both painters are handed this same area and curve, the torque chart first in every pass.
        PlotArea area;
        EngineCurve curve{};
        SpeedChartInput input;
        input.mod = 0;
        input.chassis = 5;
        input.gearRatios = {2.4f, 1.8f, 1.45f, 1.2f, 1.02f, 0.9f};
        input.differentialRatio = 3.9f;
        QBENCHMARK
        {
            paintTorqueChart(torque, area, curve, input.mod, input.chassis, input.formula, input.scale);
            paintSpeedBandsChart(speed, maxSpeed, area, curve, input);
        }
    }
};

TW_TEST(ChartsBench)
#include "charts_bench.moc"
