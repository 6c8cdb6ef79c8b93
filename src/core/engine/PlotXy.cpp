/*
 * Turns picture sizes and data ranges into pixel lines and label positions. makePlotArea fixes the
 * frame, and layoutAxes and layoutCurve both map through it, so the grid and the curve agree.
 * Pixel y grows downwards, which is why data y is subtracted from Bottom. layoutCurve also writes
 * to the area, keeping the last point there as the start of the next line.
 */
#include "core/engine/PlotXy.h"

#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"

namespace tw::engine {

PlotArea makePlotArea(int width, int height, double xMin, double xMax, double yMin, double yMax, int16_t xDivisions,
                      int16_t yDivisions, const ChartScale& scale)
{
    const float sx = scale.ResolutionScaleX;
    const float sy = scale.ResolutionScaleY;
    PlotArea area;
    // The margins scale with the resolution: a 640 x 480 picture at scale 1 gives Left 30, Bottom
    // 450, Right 620 and Top 10.
    area.Left = num::toInt32(30 * sx);
    area.Bottom = num::toInt32(height - 30 * sy);
    area.Right = num::toInt32(width - 20 * sx);
    area.Top = num::toInt32(10 * sy);
    area.XMin = xMin;
    area.XMax = xMax;
    area.YMin = yMin;
    area.YMax = yMax;
    area.XDivisions = xDivisions;
    area.YDivisions = yDivisions;
    area.TwipsPerPixelX = scale.TwipsPerPixelX;
    area.TwipsPerPixelY = scale.TwipsPerPixelY;
    return area;
}

AxesLayout layoutAxes(const PlotArea& area, const ChartScale& scale, const TextWidth& textWidth)
{
    const float sx = scale.ResolutionScaleX;
    const float sy = scale.ResolutionScaleY;
    AxesLayout layout;
    // One pass more than there are divisions, so both ends of the x axis get a line and a label.
    for (int i = 1; i <= area.XDivisions + 1; ++i) {
        const double x = area.Left + double(area.Right - area.Left) / area.XDivisions * (i - 1);
        layout.gridLines.emplace_back(QPointF(float(x), float(area.Bottom)), QPointF(float(x), float(area.Top)));
        const QString text = num::shortestText(area.XMin + (area.XMax - area.XMin) / area.XDivisions * (i - 1));
        const double w = textWidth(text);
        layout.labels.push_back(
            {' ' + text, QPointF(float(x - w / 2 - 5 * sx), float(area.Bottom + 100 * sy / area.TwipsPerPixelY))});
    }
    // The top and bottom lines are the frame itself and carry no label.
    for (int i = 2; i <= area.YDivisions; ++i) {
        const double y = area.Top + double(area.Bottom - area.Top) / area.YDivisions * (i - 1);
        layout.gridLines.emplace_back(QPointF(float(area.Right), float(y)), QPointF(float(area.Left), float(y)));
        // Counts down from YMax because y runs from the top: an axis of 0 to 450 in 9 divisions
        // gives 400 at i = 2.
        const QString text = num::shortestText(area.YMax - (area.YMax - area.YMin) / area.YDivisions * (i - 1));
        const double w = textWidth(text);
        layout.labels.push_back(
            {' ' + text, QPointF(float(area.Left - w - 10 * sx), float(y - 80 * sy / area.TwipsPerPixelY))});
    }
    return layout;
}

CurveLayout layoutCurve(PlotArea& area, CurveTable table, int pointCount, int column)
{
    // Row 0 is not read but row pointCount is, so pointCount can be at most the table size less
    // one.
    if (pointCount >= int(table.size()) || column < 0 || column > 2)
        throw RangeError("curve rows outside the table");
    CurveLayout layout;
    area.PrevX = 0;
    area.PrevY = 0;
    for (int i = 1; i <= pointCount; ++i) {
        const double dx = table[size_t(i)][0] - area.XMin;
        const double dy = table[size_t(i)][size_t(column)] - area.YMin;
        // A row skipped between two kept ones leaves PrevX and PrevY alone, so one line bridges
        // the gap. Points past XMax or YMax are not cut.
        if (dx < 0 || dy < 0)
            continue;
        const double px = dx / (area.XMax - area.XMin) * (area.Right - area.Left) + area.Left;
        const double py = area.Bottom - dy / (area.YMax - area.YMin) * (area.Bottom - area.Top);
        const QPointF point{float(px), float(py)};
        if (i == 1)
            layout.firstPoint = point;
        else
            layout.lines.emplace_back(QPointF(float(area.PrevX), float(area.PrevY)), point);
        area.PrevX = px;
        area.PrevY = py;
    }
    return layout;
}

} // namespace tw::engine
