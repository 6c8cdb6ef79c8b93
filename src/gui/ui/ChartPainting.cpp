#include "gui/ui/ChartPainting.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Errors.h"
#include "gui/ui/LineElement.h"
#include "gui/ui/PictureArea.h"

namespace tw::charts {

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

    const AxesLayout layout =
        layoutAxes(area, scale, [&picture](const QString& text) { return picture.textWidth(text); });
    picture.setLineStyle(PictureArea::LineStyle::Dotted);
    for (const QLineF& line : layout.gridLines)
        picture.drawLine(line.p1(), line.p2());
    for (const AxisLabel& label : layout.labels)
        picture.printText(label.topLeft, label.text);
    picture.setLineStyle(PictureArea::LineStyle::Solid);
}

void paintCurve(PictureArea& picture, PlotArea& area, CurveTable table, int pointCount, int column,
                const QColor& colour)
{
    const CurveLayout layout = layoutCurve(area, table, pointCount, column);
    picture.setDrawWidth(3);
    picture.setLineStyle(PictureArea::LineStyle::Solid);
    if (layout.firstPoint)
        picture.setPoint(*layout.firstPoint);
    for (const QLineF& line : layout.lines)
        picture.drawLine(line.p1(), line.p2(), colour);
}

void paintTorqueChart(PictureArea& picture, PlotArea& area, EngineCurve& curve, int16_t mod, int16_t chassis,
                      int16_t formula, const ChartScale& scale)
{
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
    paintCurve(picture, area, curve, points, CurveHorsepower, QColor(0, 128, 0));
    paintCurve(picture, area, curve, points, CurveTorque, QColor(0, 0, 128));
    picture.setAccessibleDescription(describeTorqueCurve(curve, points));
}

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
    paintAxes(picture, area, 0, plan.axis.xMax, 7, 0, plan.axis.divisions, 7, input.scale);
    picture.setDrawWidth(5);
    for (const GearBars& bars : plan.gears) {
        picture.drawLine(bars.torque.p1(), bars.torque.p2(), QColor(0, 0, 128));
        picture.drawLine(bars.power.p1(), bars.power.p2(), QColor(0, 128, 0));
        if (bars.maxRpmMark)
            picture.drawLine(bars.maxRpmMark->p1(), bars.maxRpmMark->p2(), QColor(255, 0, 0));
    }
    maxSpeed.setLine(plan.topSpeedLine);
    picture.setAccessibleDescription(describeSpeedBands(plan, input.metric));
    return plan;
}

} // namespace tw::charts
