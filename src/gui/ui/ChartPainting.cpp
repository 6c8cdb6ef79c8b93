/*
 * Paints a chart in a fixed order: axes first, then curves or bars, then titles and legend.
 * paintAxes fills the PlotArea by which everything after it is placed. While the data is drawn,
 * the chart functions collect the boxes of its strokes in a list, and paintChartTexts hands that
 * list to the layout so that the texts can avoid them. Both chart functions recompute the caller's
 * EngineCurve and turn a RangeError from their lookup or planning step into EngineCurveError.
 */
#include "gui/ui/ChartPainting.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/engine/ChartTexts.h"
#include "core/platform/Errors.h"
#include "gui/ui/LineElement.h"
#include "gui/ui/PictureArea.h"

namespace tw::engine {

namespace {

// Maximum rpm and top speed share red, the colour returned after the switch; the legend tells them
// apart by the shape of the swatch.
QColor seriesColour(Series series)
{
    switch (series) {
    case Series::Torque:
        return {0, 0, 128};
    case Series::Horsepower:
        return {0, 128, 0};
    case Series::MaxRpm:
    case Series::TopSpeed:
        break;
    }
    return {255, 0, 0};
}

// Pen widths before the picture's pen scale: the curves', the bars' and the top-speed line's.
constexpr int CurveWidth = 3;
constexpr int BarWidth = 5;
// The line itself is handed to the LineElement, so here this width serves its stroke box and its
// legend swatch.
constexpr int TopSpeedWidth = 3;

int seriesWidth(Series series)
{
    return series == Series::TopSpeed ? TopSpeedWidth : series == Series::MaxRpm ? BarWidth : CurveWidth;
}

// Appends one box for each line. The width is in final pixels, so callers multiply by the pen
// scale first.
void addStrokes(std::vector<QRectF>& drawn, const std::vector<QLineF>& lines, double width)
{
    for (const QLineF& line : lines)
        drawn.push_back(strokeBox(line, width));
}

} // namespace

// Overwrites area with the new plot area, so it has to run before anything is placed by area. A
// range may run backwards: the speed chart passes 7 as yMin and 0 as yMax.
void paintAxes(PictureArea& picture, PlotArea& area, double xMin, double xMax, double yMin, double yMax,
               int16_t xDivisions, int16_t yDivisions, const ChartScale& scale)
{
    area = makePlotArea(picture.innerWidth(), picture.innerHeight(), xMin, xMax, yMin, yMax, xDivisions, yDivisions,
                        scale);
    picture.setBackColor(QColor(255, 255, 255));
    picture.setForeColor(QColor(0, 0, 0));
    picture.setLineStyle(PictureArea::LineStyle::Solid);
    picture.setDrawWidth(1);
    picture.setPenScale(scale.ResolutionScaleX);
    picture.clear();
    picture.drawRectangle(QPointF(area.Left, area.Bottom), QPointF(area.Right, area.Top));

    // The picture measures the label texts itself, so the layout works with the widths they will
    // have when printed.
    const AxesLayout layout =
        layoutAxes(area, scale, [&picture](const QString& text) { return picture.textWidth(text); });
    picture.setLineStyle(PictureArea::LineStyle::Dotted);
    for (const QLineF& line : layout.gridLines)
        picture.drawLine(line.p1(), line.p2());
    for (const AxisLabel& label : layout.labels)
        picture.printText(label.topLeft, label.text);
    // The speed bars are drawn without choosing a line style, so the dotted grid style must not
    // stay selected.
    picture.setLineStyle(PictureArea::LineStyle::Solid);
}

// Draws one column of the table into an area that paintAxes has already filled. The pen stays at
// this curve's width and solid afterwards.
CurveLayout paintCurve(PictureArea& picture, PlotArea& area, CurveTable table, int pointCount, int column,
                       const QColor& colour)
{
    CurveLayout layout = layoutCurve(area, table, pointCount, column);
    // Has to agree with CurveWidth, from which paintTorqueChart works out the boxes the legend
    // keeps clear of.
    picture.setDrawWidth(3);
    picture.setLineStyle(PictureArea::LineStyle::Solid);
    if (layout.firstPoint)
        picture.setPoint(*layout.firstPoint);
    for (const QLineF& line : layout.lines)
        picture.drawLine(line.p1(), line.p2(), colour);
    return layout;
}

void paintChartTexts(PictureArea& picture, const PlotArea& area, const ChartTexts& texts,
                     const std::vector<QRectF>& drawn, float penScale)
{
    const ChartTextsLayout layout = layoutChartTexts(
        area, texts, drawn, [&picture](const QString& text) { return picture.textWidth(text); }, picture.textHeight());
    // Kept because the border and the swatches change the width; it is put back at the end, while
    // the black foreground and solid style remain.
    const int width = picture.drawWidth();
    picture.setForeColor(QColor(0, 0, 0));
    picture.setLineStyle(PictureArea::LineStyle::Solid);
    for (const PlacedText* title : {&layout.xTitle, &layout.yTitle})
        picture.printText(title->box.topLeft(), title->text);
    // The white fill covers grid lines under the legend, so it has to come before the border and
    // the rows.
    picture.fillRectangle(layout.legendBox, QColor(255, 255, 255));
    picture.setDrawWidth(1);
    picture.drawRectangle(layout.legendBox.topLeft(), layout.legendBox.bottomRight());
    for (const LegendRow& row : layout.rows) {
        picture.setDrawWidth(seriesWidth(row.entry.series));
        // With a penScale of 2 the maximum rpm mark runs from 2 left of the swatch's centre to 2
        // right of it, 4 long in all, under a pen 5 wide before scaling.
        QLineF swatch = row.swatch;
        // The mark at maximum rpm is a small box, as on the chart.
        if (row.entry.series == Series::MaxRpm)
            swatch = QLineF(swatch.center() - QPointF(penScale, 0), swatch.center() + QPointF(penScale, 0));
        picture.drawLine(swatch.p1(), swatch.p2(), seriesColour(row.entry.series));
        picture.printText(row.textTopLeft, row.entry.text);
    }
    picture.setDrawWidth(width);
}

// Maximum rpm is looked up before anything is painted, so a range error there leaves area and
// curve as they were. The same maximum then sets how many points both curves and the spoken
// description use.
void paintTorqueChart(PictureArea& picture, PlotArea& area, EngineCurve& curve, int16_t mod, int16_t chassis,
                      int16_t formula, const ChartScale& scale)
{
    // Lives until the function returns or throws, so all the drawing below falls within it.
    const PictureArea::Batch batch(picture);
    float maxRpm = 0;
    try {
        maxRpm = chassisConstant(MaxRpm, catalogue::EngineEntry(chassis, formula), mod);
    } catch (const RangeError&) {
        throw EngineCurveError();
    }
    const TorqueAxes axes = torqueChartAxes(mod, chassis, formula);
    paintAxes(picture, area, 0, axes.xMax, 0, axes.yMax, axes.xDivisions, axes.yDivisions, scale);
    const int points = torquePointCount(maxRpm);
    ComputeEngineCurve(mod, formula, chassis, curve);
    std::vector<QRectF> drawn;
    // Torque comes second and so lies over horsepower where the two curves cross.
    for (const int column : {CurveHorsepower, CurveTorque}) {
        const Series series = column == CurveTorque ? Series::Torque : Series::Horsepower;
        const CurveLayout layout = paintCurve(picture, area, curve, points, column, seriesColour(series));
        addStrokes(drawn, layout.lines, CurveWidth * scale.ResolutionScaleX);
        // The first point is drawn as a dot apart from the lines, so it needs a box of its own; a
        // line from the point to itself stands for it.
        if (layout.firstPoint)
            drawn.push_back(
                strokeBox(QLineF(*layout.firstPoint, *layout.firstPoint), CurveWidth * scale.ResolutionScaleX));
    }
    paintChartTexts(picture, area, torqueChartTexts(), drawn, scale.ResolutionScaleX);
    picture.setAccessibleDescription(describeTorqueCurve(curve, points));
}

// The curve is computed first because the plan reads it. Planning comes before painting, so when
// it raises a range error the axes have not been redrawn and area is unchanged, though curve
// already holds the new values.
SpeedChartPlan paintSpeedBandsChart(PictureArea& picture, LineElement& maxSpeed, PlotArea& area, EngineCurve& curve,
                                    const SpeedChartInput& input)
{
    const PictureArea::Batch batch(picture);
    ComputeEngineCurve(input.mod, input.formula, input.chassis, curve);
    SpeedChartPlan plan;
    try {
        // Labels measured as this picture prints them, so that a grown axis never runs them together.
        SpeedChartInput measured = input;
        measured.labelWidth = [&picture](const QString& text) { return picture.textWidth(text); };
        plan = planSpeedBandsChart(measured, curve, picture.innerWidth(), picture.innerHeight());
    } catch (const RangeError&) {
        throw EngineCurveError();
    }
    // Seven divisions from 7 to 0 make one unit each, with 0 at the yMax end.
    paintAxes(picture, area, 0, plan.axis.xMax, 7, 0, plan.axis.divisions, 7, input.scale);
    picture.setDrawWidth(BarWidth);
    const double barStroke = BarWidth * input.scale.ResolutionScaleX;
    // The top-speed line goes into the list before it is moved at the end, so the legend keeps
    // clear of its new place, not its old one.
    std::vector<QRectF> drawn{strokeBox(plan.topSpeedLine, TopSpeedWidth * input.scale.ResolutionScaleX)};
    for (const GearBars& bars : plan.gears) {
        picture.drawLine(bars.torque.p1(), bars.torque.p2(), seriesColour(Series::Torque));
        picture.drawLine(bars.power.p1(), bars.power.p2(), seriesColour(Series::Horsepower));
        addStrokes(drawn, {bars.torque, bars.power}, barStroke);
        if (bars.maxRpmMark) {
            picture.drawLine(bars.maxRpmMark->p1(), bars.maxRpmMark->p2(), seriesColour(Series::MaxRpm));
            drawn.push_back(strokeBox(*bars.maxRpmMark, barStroke));
        }
    }
    paintChartTexts(picture, area, speedChartTexts(input.metric), drawn, input.scale.ResolutionScaleX);
    maxSpeed.setLine(plan.topSpeedLine);
    picture.setAccessibleDescription(describeSpeedBands(plan, input.metric));
    return plan;
}

} // namespace tw::engine
