/*
 * Checks the torque chart of the engine tables: its axes, how many curve points it draws, and what
 * it paints. The first two tests are table driven, each `_data` slot feeding the slot of the same
 * name. The third walks the engine table and combines the axes, the point count and the computed
 * curve, so a change in one of them that no longer suits the others fails there. The last paints
 * one chart into a picture and looks for curve colours on both sides of the expected end.
 */
#include "core/engine/TorqueChart.h"
#include "common/TestRegistry.h"
#include "gui/ui/ChartPainting.h"
#include "gui/ui/PictureArea.h"

#include <QTest>

using namespace tw::engine;

class TorqueChartTest : public QObject
{
    Q_OBJECT
private slots:
    void axesByModChassisAndFormula_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("formula");
        QTest::addColumn<QList<int>>("axes");
        // The expected list is xMax, xDivisions, yMax, yDivisions. In these rows an x division is
        // 2000 rpm (14000 / 7) and a y division is 50 or 100 (300 / 6, 800 / 8).
        QTest::newRow("1965") << 1 << 3 << 0 << QList<int>{14000, 7, 300, 6};
        QTest::newRow("GT") << 4 << 4 << 1 << QList<int>{10000, 5, 550, 11};
        QTest::newRow("1971CA") << 7 << 6 << 0 << QList<int>{10000, 5, 800, 8};
        QTest::newRow("1966CA chassis 4") << 8 << 4 << 0 << QList<int>{10000, 5, 600, 6};
        QTest::newRow("1966CA chassis 3") << 8 << 3 << 2 << QList<int>{8000, 4, 600, 6};
        QTest::newRow("1955") << 9 << 0 << 0 << QList<int>{10000, 5, 300, 6};
        QTest::newRow("SCX chassis 4") << 10 << 4 << 0 << QList<int>{10000, 5, 550, 11};
        QTest::newRow("SCX chassis 8") << 10 << 8 << 0 << QList<int>{12000, 6, 300, 6};
        QTest::newRow("SCX chassis 9") << 10 << 9 << 0 << QList<int>{12000, 6, 300, 6};
        // Same mod and chassis as the "SCX chassis 4" row; formula 1 alone brings the y axis from
        // 550 down to 300.
        QTest::newRow("SCX chassis 4 AT") << 10 << 4 << 1 << QList<int>{10000, 5, 300, 6};
        // Formula 2 shortens the x axis of chassis 9 from 12000 to 10000 and leaves the y axis at
        // 300.
        QTest::newRow("SCX chassis 9 BT") << 10 << 9 << 2 << QList<int>{10000, 5, 300, 6};
        QTest::newRow("SCX other") << 10 << 0 << 0 << QList<int>{8000, 4, 550, 11};
        QTest::newRow("1967") << 0 << 0 << 0 << QList<int>{12000, 6, 450, 9};
        QTest::newRow("1967F2") << 6 << 9 << 0 << QList<int>{12000, 6, 450, 9};
    }
    void axesByModChassisAndFormula()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(int, formula);
        QFETCH(QList<int>, axes);
        const TorqueAxes a = torqueChartAxes(int16_t(mod), int16_t(chassis), int16_t(formula));
        // The outer parentheses keep the commas of the braced list from being read as further
        // macro arguments.
        QCOMPARE((QList<int>{a.xMax, a.xDivisions, a.yMax, a.yDivisions}), axes);
    }

    void pointCountRoundsHalvesToEven_data()
    {
        QTest::addColumn<float>("maxRpm");
        QTest::addColumn<int>("points");
        // The rows agree with rpm / 200 + 1, a half going to the even neighbour: 8700 gives 44.5
        // and so 44, while 8900 gives 45.5 and so 46. 9400 gives 48 exactly.
        QTest::newRow("8700") << 8700.0f << 44;
        QTest::newRow("8900") << 8900.0f << 46;
        QTest::newRow("9400") << 9400.0f << 48;
        QTest::newRow("10300") << 10300.0f << 52;
        QTest::newRow("11500") << 11500.0f << 58;
    }
    void pointCountRoundsHalvesToEven()
    {
        QFETCH(float, maxRpm);
        QFETCH(int, points);
        QCOMPARE(torquePointCount(maxRpm), points);
    }

    void everyEngineFitsItsChart()
    {
        const ChassisConstantsTable& constants = engineTables().ChassisConstants;
        for (int16_t mod = 0; mod < ModCount; ++mod) {
            for (int16_t entry = 0; entry < EngineEntryCount; ++entry) {
                // A maximum rpm of zero marks an entry without an engine, which has no curve to
                // fit.
                if (constants.at(MaxRpm, entry, mod) == 0.0f)
                    continue;
                // Entries 20 and 21 are reached through formula 1 and 2 with chassis 0; a lower
                // entry is its own chassis number with formula 0.
                const int16_t formula = entry == 20 ? 1 : entry == 21 ? 2 : 0;
                const int16_t chassis = entry >= 20 ? 0 : entry;
                const TorqueAxes axes = torqueChartAxes(mod, chassis, formula);
                const int points = torquePointCount(constants.at(MaxRpm, entry, mod));
                EngineCurve curve{};
                QVERIFY(ComputeEngineCurve(mod, formula, chassis, curve));
                const QByteArray where = QByteArray::number(mod) + "/" + QByteArray::number(entry);
                // Only the last drawn point is held against the x axis, while the loop below holds
                // each point from 1 to the last against the y axis. The failure text is
                // "mod/entry", such as "0/20".
                QVERIFY2(curve[size_t(points)][CurveRpm] <= axes.xMax, where);
                for (int r = 1; r <= points; ++r)
                    QVERIFY2(curve[size_t(r)][CurveHorsepower] <= axes.yMax &&
                                 curve[size_t(r)][CurveTorque] <= axes.yMax,
                             where);
            }
        }
    }

    void curvesEndAtThePointCount()
    {
        // 1967 Brabham: 8700 rpm gives 44 points, so both curves end at 8800 rpm on the 12000 rpm axis.
        tw::PictureArea picture;
        picture.resize(281, 209);
        PlotArea area;
        EngineCurve curve{};
        paintTorqueChart(picture, area, curve, 0, 0, 0, ChartScale{});
        QCOMPARE(area.XMax, 12000.0);
        QCOMPARE(area.YMax, 450.0);
        // Counts the pixels of one column that have exactly one of the two curve colours; blended
        // edge pixels do not count.
        const auto coloured = [&](int x) {
            int count = 0;
            for (int y = 0; y < picture.innerHeight(); ++y) {
                const QColor c = picture.image().pixelColor(x, y);
                count += c == QColor(0, 128, 0) || c == QColor(0, 0, 128);
            }
            return count;
        };
        // 8800 / 12000 puts the end at about 73% of the plot width. The columns are read 3 pixels
        // to either side, clear of the end itself.
        const double endX = area.Left + (area.Right - area.Left) * 8800.0 / 12000.0;
        QVERIFY(coloured(int(endX) - 3) >= 4); // both curves, 3 pixels wide
        QCOMPARE(coloured(int(endX) + 3), 0);
    }
};

TW_TEST(TorqueChartTest)
#include "TorqueChartTest.moc"
