// The axis titles and legends of both charts: on the real charts they cover no curve, bar or line and
// not each other, and they stay inside the frame when nothing is clear.
#include "core/engine/ChartTexts.h"
#include "common/TestRegistry.h"

#include "core/engine/SpeedBandsChart.h"
#include "core/engine/TorqueChart.h"

#include <QTest>

using namespace tw::engine;

namespace {

// A font of 6 pixels per character and 12 pixels per line, near the chart's at scale 1.
const TextWidth SixPerCharacter = [](const QString& text) { return 6.0 * text.size(); };
constexpr double LineHeight = 12;
constexpr int Width = 281; // the chart picture at scale 1
constexpr int Height = 209;

// Built from two corners, because the area stores its edges and not a width and height.
QRectF frameOf(const PlotArea& area)
{
    return QRectF(QPointF(area.Left, area.Top), QPointF(area.Right, area.Bottom));
}

// The order is x title, y title, legend. verifyClear reports a failing box by its place in this
// list, so "text 2" is the legend.
std::vector<QRectF> boxes(const ChartTextsLayout& layout)
{
    return {layout.xTitle.box, layout.yTitle.box, layout.legendBox};
}

} // namespace

// The tests build a chart's drawn parts and its plot area from real engine data, let
// layoutChartTexts place the texts around them, and check the resulting boxes. verifyClear stands
// outside the slots section so that Qt Test does not run it as a test.
class ChartTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void speedChartTextsCoverNothing_data()
    {
        QTest::addColumn<int>("chassis");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("gears");
        // The rows cover five and six gears, since more gears mean more bars and less free room
        // for the texts. The metric row changes the axis and the title.
        QTest::newRow("Lotus 49, five gears") << 5 << false << 5;
        QTest::newRow("Lotus 49 in km/h") << 5 << true << 5;
        QTest::newRow("BRM P115, six gears") << 1 << false << 6;
    }
    void speedChartTextsCoverNothing()
    {
        QFETCH(int, chassis);
        QFETCH(bool, metric);
        QFETCH(int, gears);
        SpeedChartInput input;
        input.chassis = int16_t(chassis);
        input.metric = metric;
        // Six ratios are given in every row, yet chassis 5 must plan five gears, so the number of
        // gears cannot simply follow the number of ratios.
        input.gearRatios = {2.917f, 1.929f, 1.381f, 1.05f, 0.95f, 0.8f};
        input.differentialRatio = 3.5f;
        EngineCurve curve{};
        QVERIFY(ComputeEngineCurve(0, 0, input.chassis, curve));
        const SpeedChartPlan plan = planSpeedBandsChart(input, curve, Width, Height);
        QCOMPARE(int(plan.gears.size()), gears);
        // Lines are widened into rectangles before the check. QRectF::intersects is false for a
        // rectangle without width or height, so the bare bounds of a level or upright line would
        // never count as covered.
        std::vector<QRectF> drawn{strokeBox(plan.topSpeedLine, 3)};
        for (const GearBars& bars : plan.gears) {
            drawn.push_back(strokeBox(bars.torque, 5));
            drawn.push_back(strokeBox(bars.power, 5));
            // The mark is optional and is an obstacle only for gears that have one.
            if (bars.maxRpmMark)
                drawn.push_back(strokeBox(*bars.maxRpmMark, 5));
        }
        // The size and axis must match those of the plan, or the boxes in drawn and the frame
        // would lie in different coordinates. The vertical axis is passed as 7 to 0, the reverse
        // of the torque chart's 0 to yMax.
        const PlotArea area = makePlotArea(Width, Height, 0, plan.axis.xMax, 7, 0, plan.axis.divisions, 7, {});
        const ChartTexts texts = speedChartTexts(metric);
        QCOMPARE(texts.xTitle, metric ? QString("km/h") : QString("mph"));
        const ChartTextsLayout layout = layoutChartTexts(area, texts, drawn, SixPerCharacter, LineHeight);
        verifyClear(layout, area, drawn);
        // The legend has four rows in a fixed order, from the 90% torque bars to the top speed
        // line.
        QCOMPARE(int(layout.rows.size()), 4);
        QCOMPARE(layout.rows[0].entry.text, QString("90% torque"));
        QCOMPARE(layout.rows[3].entry.series, Series::TopSpeed);
    }

    void torqueChartTextsCoverNothing_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<float>("maxRpm");
        QTest::newRow("1967, 8700 rpm") << 0 << 0 << 8700.0f;
        QTest::newRow("GT") << 4 << 0 << 7000.0f;
    }
    void torqueChartTextsCoverNothing()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(float, maxRpm);
        const TorqueAxes axes = torqueChartAxes(int16_t(mod), int16_t(chassis), 0);
        PlotArea area = makePlotArea(Width, Height, 0, axes.xMax, 0, axes.yMax, axes.xDivisions, axes.yDivisions, {});
        EngineCurve curve{};
        QVERIFY(ComputeEngineCurve(int16_t(mod), 0, int16_t(chassis), curve));
        std::vector<QRectF> drawn;
        // Each short segment gets its own box. One box around a whole curve would cover most of
        // the plot and leave the texts no clear place.
        for (const int column : {CurveHorsepower, CurveTorque})
            for (const QLineF& line : layoutCurve(area, curve, torquePointCount(maxRpm), column).lines)
                drawn.push_back(strokeBox(line, 3));
        const ChartTextsLayout layout = layoutChartTexts(area, torqueChartTexts(), drawn, SixPerCharacter, LineHeight);
        verifyClear(layout, area, drawn);
        // Each axis's title at its own end: the value axis's by its top, rpm by its right end.
        QCOMPARE(layout.yTitle.text, QString("lb-ft / hp"));
        // The title must start within one line height, 12 pixels, of the frame's top; the rpm
        // title must likewise end within 12 pixels of its bottom.
        QVERIFY(layout.yTitle.box.top() < area.Top + LineHeight);
        QCOMPARE(layout.xTitle.text, QString("rpm"));
        QVERIFY(layout.xTitle.box.bottom() > area.Bottom - LineHeight);
    }

    void nothingClearStillKeepsTextsInside()
    {
        const PlotArea area = makePlotArea(Width, Height, 0, 220, 7, 0, 11, 7, {});
        // The single obstacle fills the whole frame, so every place inside it collides and the
        // layout has to fall back. verifyClear cannot be used here, as it would reject any box
        // inside the frame.
        const std::vector<QRectF> everything{frameOf(area)};
        const ChartTextsLayout layout =
            layoutChartTexts(area, speedChartTexts(false), everything, SixPerCharacter, LineHeight);
        for (const QRectF& box : boxes(layout))
            QVERIFY(frameOf(area).contains(box));
    }

private:
    // Checks that the boxes lie in the frame, miss the drawn parts and miss each other. Touching
    // edges are allowed, because intersects needs a shared area. A failed check returns from this
    // helper and marks the running test as failed, while the caller carries on with its next line.
    static void verifyClear(const ChartTextsLayout& layout, const PlotArea& area, const std::vector<QRectF>& drawn)
    {
        const std::vector<QRectF> placed = boxes(layout);
        for (size_t i = 0; i < placed.size(); ++i) {
            QVERIFY(frameOf(area).contains(placed[i]));
            for (const QRectF& line : drawn)
                QVERIFY2(!placed[i].intersects(line), qPrintable(QString("text %1").arg(i)));
            // Starting at i + 1 compares each pair once and never a box with itself: 0 with 1, 0
            // with 2, 1 with 2.
            for (size_t j = i + 1; j < placed.size(); ++j)
                QVERIFY(!placed[i].intersects(placed[j]));
        }
        // A strip one pixel wide and one line high stands for the start of each row's text, so a
        // row may not begin outside the legend box or stick out below it.
        for (const LegendRow& row : layout.rows)
            QVERIFY(layout.legendBox.contains(QRectF(row.textTopLeft, QSizeF(1, LineHeight))));
    }
};

TW_TEST(ChartTextsTest)
#include "ChartTextsTest.moc"
