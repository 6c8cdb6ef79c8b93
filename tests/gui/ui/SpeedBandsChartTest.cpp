/*
 * Tests the chart that shows, for each gear, the road speeds at which torque and power stay within
 * 90% of their peak. An engine curve yields a band of rpm, tyre radius and gear ratios turn rpm
 * into mph, and the speed axis grows until the fastest gear fits. planSpeedBandsChart combines
 * these into bar, mark and line positions without painting, so most tests compare plain numbers.
 * paintSpeedBandsChart draws such a plan into a PictureArea, and the last tests look at its labels
 * and pixels.
 */
#include "core/engine/SpeedBandsChart.h"
#include "common/TestRegistry.h"
#include "core/catalogue/EngineTables.h"
#include "gui/ui/ChartPainting.h"
#include "gui/ui/LineElement.h"
#include "gui/ui/PictureArea.h"

#include <QFont>
#include <QTest>

#include <cmath>

using namespace tw::engine;

namespace {

// Torque 90 at 2000 rpm, 95, a tie of 100 at 2400 and 2600, exactly 90 at 2800; 89.9 at 1800 and a
// far higher value at 12000 rpm that lies beyond any search limit used here.
EngineCurve bandFixture()
{
    EngineCurve curve{};
    // Rows are 200 rpm apart, so row 10 is 2000 rpm and row 60 is 12000 rpm.
    for (int r = 0; r < EngineCurveRows; ++r)
        curve[size_t(r)][CurveRpm] = float(200 * r);
    // The peak of 100 puts the threshold at 90, which row 9 misses by 0.1. If row 60 were
    // searched, the peak would be 500 and the threshold 450, and the band would shrink to that
    // single row.
    const std::array<std::pair<int, float>, 7> torque{
        {{9, 89.9f}, {10, 90.0f}, {11, 95.0f}, {12, 100.0f}, {13, 100.0f}, {14, 90.0f}, {60, 500.0f}}};
    for (const auto& [row, value] : torque)
        curve[size_t(row)][CurveTorque] = value;
    return curve;
}

SpeedChartInput lotus(bool metric)
{
    SpeedChartInput input;
    input.mod = 0;
    input.chassis = 5;
    input.metric = metric;
    // Six ratios are given although this car has five forward gears: the number of gears drawn
    // comes from the engine's data, not from this list.
    input.gearRatios = {2.4f, 1.8f, 1.45f, 1.2f, 1.02f, 0.9f};
    input.differentialRatio = 3.9f;
    return input;
}

EngineCurve curveFor(const SpeedChartInput& input)
{
    EngineCurve curve{};
    ComputeEngineCurve(input.mod, input.formula, input.chassis, curve);
    return curve;
}

// The picture is 281x209 pixels. With margins of 32 on the left and 21 on the right, the plot is
// 228 pixels wide, the width the tests below calculate with.
SpeedChartPlan planFor(const SpeedChartInput& input)
{
    return planSpeedBandsChart(input, curveFor(input), 281, 209);
}

} // namespace

class SpeedBandsChartTest : public QObject
{
    Q_OBJECT
private slots:
    void bandEnds_data()
    {
        QTest::addColumn<float>("maxRpm");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // The tie keeps 2400; 90% exactly counts at 2000 but ends the band above at 2800.
        QTest::newRow("uncapped") << 10000.0f << 2000 << 2600;
        // 2500 lies between two rows: the band that would run to 2600 is cut at the limit itself,
        // not at the last row below it.
        QTest::newRow("capped at maximum rpm") << 2500.0f << 2000 << 2500;
    }
    void bandEnds()
    {
        QFETCH(float, maxRpm);
        QFETCH(int, low);
        QFETCH(int, high);
        const RpmBand band = ninetyPercentBand(bandFixture(), CurveTorque, maxRpm);
        QCOMPARE(int(band.low), low);
        QCOMPARE(int(band.high), high);
    }

    // Some mods have one radius for the whole field, others make exceptions by entry: mod 4 gives
    // 13.0 for entry 8 but 14.0 for entry 20.
    void tireRadiusByEngineEntry_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("entry");
        QTest::addColumn<float>("radius");
        QTest::newRow("GT 8") << 4 << 8 << 13.0f;
        QTest::newRow("SCX 9") << 10 << 9 << 13.0f;
        QTest::newRow("GT 20") << 4 << 20 << 14.0f;
        QTest::newRow("SCX 0") << 10 << 0 << 14.0f;
        QTest::newRow("1971CA") << 7 << 3 << 14.6f;
        QTest::newRow("1955 2") << 9 << 2 << 14.5f;
        QTest::newRow("1955 21") << 9 << 21 << 15.0f;
        QTest::newRow("1966CA") << 8 << 4 << 13.5f;
    }
    void tireRadiusByEngineEntry()
    {
        QFETCH(int, mod);
        QFETCH(int, entry);
        QFETCH(float, radius);
        QCOMPARE(TireRadius(int16_t(mod), entry), radius);
    }

    // Dividing by 12 turns inches into feet, 60 turns minutes into hours and 5280 turns feet into
    // miles, so the factor times rpm is mph: 0.0180129 x 1000 rpm is about 18 mph.
    void speedFactorIsMphPerRpm()
    {
        // 1/(1 x 4) x 0.897 x 13.5 x 6.2832 / 12 x 60 / 5280
        QVERIFY(std::abs(SpeedFactor(1.0f, 4.0f, 13.5f) - 0.0180129f) < 1e-6f);
    }

    // Listed chassis have a speed of their own and the rest share their mod's default, as with 197
    // and 200 for mod 0. A mod outside the table gets 180 instead of an error.
    void topSpeeds_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("mph");
        QTest::newRow("1967 listed") << 0 << 0 << 197;
        QTest::newRow("1967 other") << 0 << 1 << 200;
        QTest::newRow("1966 15") << 2 << 15 << 178;
        QTest::newRow("1966 other") << 2 << 11 << 184;
        QTest::newRow("1967F2 any") << 6 << 7 << 165;
        QTest::newRow("SCX 9") << 10 << 9 << 172;
        QTest::newRow("mod outside") << 11 << 0 << 180;
    }
    void topSpeeds()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(int, mph);
        QCOMPARE(TopSpeedTable(mod, chassis), mph);
    }

    // xMax / divisions is the label step: 220 / 11 = 20 mph and 320 / 8 = 40 km/h.
    void axisAndCaptionFollowUnits()
    {
        const SpeedAxis mph = speedAxis(0, false);
        QCOMPARE(mph.xMax, 220);
        QCOMPARE(mph.divisions, int16_t(11));
        QCOMPARE(mph.caption, QString("90% Torque and Horsepower Bands Versus MPH"));
        const SpeedAxis kph = speedAxis(9, true);
        QCOMPARE(kph.xMax, 320);
        QCOMPARE(kph.divisions, int16_t(8));
        QCOMPARE(kph.caption, QString("90% Torque and Horsepower Bands Versus KPH"));
        QCOMPARE(speedAxis(1, false).xMax, 200);
        QCOMPARE(speedAxis(4, true).xMax, 360);
    }

    void barsStayAtTheirRoadSpeedsInEitherUnit()
    {
        const SpeedChartPlan english = planFor(lotus(false));
        const SpeedChartPlan metric = planFor(lotus(true));
        QCOMPARE(english.gears.size(), size_t(5)); // five forward gears: row 6 stays empty
        QCOMPARE(metric.gears.size(), size_t(5));
        const double left = 32, width = 281 - 21 - 32;
        for (size_t g = 0; g < 5; ++g) {
            // Turns the end of the English bar back into mph, from which the next line works out
            // where the metric bar should end.
            const double mph = (english.gears[g].torque.x2() - left) / (width / 220);
            // The 1.5 pixels allow for both bar ends having been rounded to whole pixels.
            QVERIFY(std::abs(metric.gears[g].torque.x2() - (mph * width * 1.609344 / 360 + left)) <= 1.5);
        }
        // Rows: top 30 (37 x 12 / 15 = 29.6), bottom 157 (209 - 30 - 22.4), spacing 25.4.
        QCOMPARE(english.gears[0].torque.y1(), 30.0);
        // The power bar lies a quarter of the row spacing below the torque bar and the mark starts
        // a tenth below it; positions are then rounded, 36.35 to 36 and 32.54 to 33.
        QCOMPARE(english.gears[0].power.y1(), 36.0);       // 30 + 6.35
        QCOMPARE(english.gears[0].maxRpmMark->y1(), 33.0); // 30 + 2.54
        QCOMPARE(english.gears[4].torque.y1(), 132.0);     // 4 x 25.4 + 30 = 131.6
        // Unlike the bars, this line is not rounded: 200 mph falls at x = 239.27. It ends at 209 -
        // 30 = 179, the bottom of the plot.
        QCOMPARE(english.topSpeedLine, QLineF(200 * width / 220 + left, 10, 200 * width / 220 + left, 179));
    }

    // The axis grows by whole label steps, 20 mph or 40 km/h, and only when the speed passes its
    // end: 220.0 still fits, 220.01 needs 240.
    void axisGrowsByLabelSteps_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<double>("fastestMph");
        QTest::addColumn<int>("xMax");
        QTest::addColumn<int>("divisions");
        QTest::newRow("fits") << 0 << false << 219.9 << 220 << 11;
        QTest::newRow("ends on the axis end") << 0 << false << 220.0 << 220 << 11;
        QTest::newRow("just past") << 0 << false << 220.01 << 240 << 12;
        QTest::newRow("two steps past") << 4 << false << 241.0 << 260 << 13;
        QTest::newRow("slow era") << 9 << false << 201.0 << 220 << 11;
        QTest::newRow("km/h fits") << 0 << true << 223.0 << 360 << 9;  // 358.9 km/h
        QTest::newRow("km/h past") << 0 << true << 224.0 << 400 << 10; // 360.5 km/h
        // 32760 is the largest multiple of 20 within 32767. In km/h the same limit of 32767 mph is
        // converted first, to 52733, and the largest multiple of 40 below that is 52720.
        QTest::newRow("no further than 16 bits") << 0 << false << 1e9 << 32760 << 1638;
        QTest::newRow("km/h no further than 16 bits") << 0 << true << 1e9 << 52720 << 1318;
    }
    void axisGrowsByLabelSteps()
    {
        QFETCH(int, mod);
        QFETCH(bool, metric);
        QFETCH(double, fastestMph);
        QFETCH(int, xMax);
        QFETCH(int, divisions);
        const SpeedAxis axis = fittedSpeedAxis(speedAxis(int16_t(mod), metric), fastestMph, metric);
        QCOMPARE(axis.xMax, xMax);
        QCOMPARE(int(axis.divisions), divisions);
        // Growing the axis changes its range and divisions but must leave the caption as it was.
        QCOMPARE(axis.caption, speedAxis(int16_t(mod), metric).caption);
    }

    void tallTopGearGrowsTheAxis()
    {
        // The top gear's speed at maximum rpm lies past 220 mph and 360 km/h: the axis grows to hold it,
        // and the bars, the mark and the top-speed line follow the new scale.
        for (bool metric : {false, true}) {
            SpeedChartInput input = lotus(metric);
            input.gearRatios[4] = 0.7f;
            const SpeedChartPlan plan = planFor(input);
            const float maxRpm = chassisConstant(MaxRpm, 5, 0);
            const double s = SpeedFactor(0.7f, 3.9f, 13.5f) * maxRpm;
            const int labelStep = metric ? 40 : 20;
            const double end = metric ? s * 1.609344 : s;
            // Guards the test itself: if the engine data changed so that this gear fitted the
            // normal axis, the checks below would no longer show any growth.
            QVERIFY2(end > (metric ? 360 : 220), "the case must pass today's axis");
            QCOMPARE(plan.axis.xMax % labelStep, 0);
            // The axis is the smallest multiple of the label step that holds the speed: an end of
            // 245 mph would need 260, not 280.
            QVERIFY(plan.axis.xMax - labelStep < end && end <= plan.axis.xMax);
            QCOMPARE(int(plan.axis.divisions), plan.axis.xMax / labelStep);
            const double left = 32, width = 281 - 21 - 32;
            // Pixels per mph in both units, because s and the 200 mph line stay in mph and only
            // the axis end is in km/h.
            const double p = (metric ? width * 1.609344 : width) / plan.axis.xMax;
            QCOMPARE(plan.gears[4].maxRpmMark->x1(), std::nearbyint(s * p + left - 1));
            QVERIFY(plan.gears[4].torque.x2() < left + width);
            QCOMPARE(plan.topSpeedLine.x1(), 200 * p + left);
        }
    }

    void bandsPastTheWidestAxisEndAtItsEdge()
    {
        // A ratio far too tall for any car: the axis stops at 16-bit speeds, the bands end at its edge and
        // the mark is left out.
        SpeedChartInput input = lotus(false);
        // At this ratio one rpm is worth about 185 mph, so the axis limit of 32760 mph is already
        // passed below 200 rpm.
        input.gearRatios[4] = 0.0001f;
        const SpeedChartPlan plan = planFor(input);
        QCOMPARE(plan.axis.xMax, 32760);
        // Fourth gear lies well inside the axis and keeps its mark, so only the gear that runs off
        // the edge loses it.
        QVERIFY(plan.gears[3].maxRpmMark.has_value());
        QVERIFY(!plan.gears[4].maxRpmMark.has_value());
        QCOMPARE(plan.gears[4].torque.x2(), 281.0 - 21);
        QCOMPARE(plan.gears[4].power.x2(), 281.0 - 21);
    }

    void markUsesTheEngineEntrysTireAndMaximumRpm()
    {
        // GT Porsche 910: 13.0-inch tyres and 9300 rpm in its own formula, 14.0 inches and 8200 rpm in "AT".
        for (int16_t formula : {0, 1}) {
            SpeedChartInput input;
            input.mod = 4;
            input.chassis = 8;
            input.formula = formula;
            input.gearRatios = {2.0f, 1.5f, 1.2f, 1.0f, 0.9f, 0.8f};
            input.differentialRatio = 4.0f;
            const float radius = formula == 0 ? 13.0f : 14.0f;
            const float maxRpm = formula == 0 ? 9300.0f : 8200.0f;
            // First gear reaches 80.7 mph at 9300 rpm on the 13.0 radius, but 76.6 mph at 8200 rpm
            // on 14.0. The marks fall at 115 and 110, so a wrong engine entry shows.
            const double s = SpeedFactor(2.0f, 4.0f, radius) * maxRpm;
            // The fastest gear drawn reaches about 179 mph, so the axis stays at 220.
            const double p = (281 - 21 - 32) / 220.0;
            const SpeedChartPlan plan = planFor(input);
            QCOMPARE(plan.gears[0].maxRpmMark->x1(), std::nearbyint(s * p + 32 - 1));
            // The engine entry also sets the number of gears, five or four, although both inputs
            // carry six ratios.
            QCOMPARE(plan.gears.size(), size_t(formula == 0 ? 5 : 4));
        }
    }

    void gearsWithoutARatio()
    {
        SpeedChartInput input = lotus(false);
        input.gearRatios[1] = 0.0f;         // no number: keeps the first gear's factor
        input.gearRatios[2] = std::nullopt; // outside the gear table: nothing drawn
        const SpeedChartPlan plan = planFor(input);
        QCOMPARE(plan.gears.size(), size_t(4));
        QCOMPARE(plan.gears[1].gear, 2);
        QCOMPARE(plan.gears[1].torque.x2(), plan.gears[0].torque.x2());
        // Skipped gears leave no gap in the list, so the index does not give the gear: fourth gear
        // sits at index 2. Code that needs the number has to read it from the entry.
        QCOMPARE(plan.gears[2].gear, 4);
        // Without a differential ratio no gear has a road speed, so the plan has no bars at all.
        input.differentialRatio = std::nullopt;
        QVERIFY(planFor(input).gears.empty());
    }

    // However far the axis grows, and at any picture size and scale, the speed labels keep apart.
    void speedLabelsNeverTouch_data()
    {
        QTest::addColumn<float>("topGearRatio");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<float>("scale");
        // Low ratios make the top gear faster and so the axis longer, with more labels in the same
        // width. Four ratios, three sizes and two scales give 24 rows.
        for (float ratio : {0.9f, 0.7f, 0.3f, 0.03f})
            for (const QSize& size : {QSize(281, 209), QSize(180, 150), QSize(900, 400)})
                for (float scale : {1.0f, 2.0f})
                    QTest::addRow("ratio %g, %dx%d, scale %g", double(ratio), size.width(), size.height(),
                                  double(scale))
                        << ratio << size * scale << scale;
    }
    void speedLabelsNeverTouch()
    {
        QFETCH(float, topGearRatio);
        QFETCH(QSize, size);
        QFETCH(float, scale);
        tw::PictureArea picture;
        picture.resize(size);
        QFont font = picture.font();
        // The font has to grow with the picture, otherwise the labels at scale 2 would have twice
        // the room and prove little.
        font.setPointSizeF(font.pointSizeF() * scale);
        picture.setFont(font);
        tw::LineElement maxSpeed(&picture);
        PlotArea area;
        EngineCurve curve{};
        SpeedChartInput input = lotus(false);
        input.gearRatios[4] = topGearRatio;
        input.scale.ResolutionScaleX = input.scale.ResolutionScaleY = scale;
        // Painting comes before layoutAxes, which needs the plot area that is passed in here.
        const SpeedChartPlan plan = paintSpeedBandsChart(picture, maxSpeed, area, curve, input);
        QVERIFY(plan.axis.xMax >= 220);
        const AxesLayout layout = layoutAxes(area, input.scale, [&](const QString& t) { return picture.textWidth(t); });
        // Each label's text starts with a blank, so the visible digits begin one blank to the
        // right of topLeft. The check compares digits with digits: the end of one label against
        // the start of the next.
        const qreal blank = picture.textWidth(" ");
        for (int i = 1; i <= plan.axis.divisions; ++i) {
            const AxisLabel& before = layout.labels[size_t(i - 1)];
            const AxisLabel& after = layout.labels[size_t(i)];
            const qreal end = before.topLeft.x() + blank + picture.textWidth(before.text.trimmed());
            QVERIFY2(end < after.topLeft.x() + blank, qPrintable(before.text + " runs into" + after.text));
        }
    }

    void drawsBarsMarksAndTheTopSpeedLine()
    {
        tw::PictureArea picture;
        picture.resize(281, 209);
        tw::LineElement maxSpeed(&picture);
        PlotArea area;
        EngineCurve curve{};
        const SpeedChartInput input = lotus(false);
        const SpeedChartPlan plan = paintSpeedBandsChart(picture, maxSpeed, area, curve, input);
        QCOMPARE(plan.axis.caption, QString("90% Torque and Horsepower Bands Versus MPH"));
        const QImage& image = picture.image();
        const QColor blue(0, 0, 128), green(0, 128, 0), red(255, 0, 0);
        for (const GearBars& bars : plan.gears) {
            const QPointF torqueMiddle = bars.torque.center();
            QCOMPARE(image.pixelColor(torqueMiddle.toPoint()), blue);
            // The pen is 5 pixels wide and reaches about 2 pixels to either side of the bar's
            // centre line, so 4 pixels above it the background must show.
            QCOMPARE(image.pixelColor(torqueMiddle.toPoint() + QPoint(0, -4)), QColor(Qt::white));
            QCOMPARE(image.pixelColor(bars.power.center().toPoint()), green);
            QCOMPARE(image.pixelColor(bars.maxRpmMark->center().toPoint()), red);
            // Shows that the bar starts at its low speed and is not drawn all the way from the
            // left edge.
            QVERIFY(image.pixelColor(int(bars.torque.x1()) - 6, int(bars.torque.y1())) != blue);
        }
        // Row 6 is empty.
        const int row6 = int(plan.gears[4].torque.y1() + (plan.gears[4].torque.y1() - plan.gears[3].torque.y1()));
        // The empty row lies one spacing below the fifth: 132 + (132 - 106) = 158. The scan stays
        // inside the left and right edges of the plot.
        for (int x = area.Left + 1; x < area.Right; ++x) {
            const QColor c = image.pixelColor(x, row6);
            QVERIFY(c != blue && c != green && c != red);
        }
        // The top-speed line shows above the drawing but is not part of it.
        const QPoint onLine(int(std::lround(plan.topSpeedLine.x1())), 100);
        QCOMPARE(maxSpeed.line(), plan.topSpeedLine);
        // grab() renders child widgets as well, and so includes the LineElement, while image()
        // holds only what was drawn into the picture itself.
        QCOMPARE(picture.grab().toImage().pixelColor(onLine), red);
        QVERIFY(image.pixelColor(onLine) != red);
        QCOMPARE(picture.drawWidth(), 5);
    }
};

TW_TEST(SpeedBandsChartTest)
#include "SpeedBandsChartTest.moc"
