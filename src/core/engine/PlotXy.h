// What both charts draw, as numbers: the data-to-pixel mapping of a plot (PlotArea), the frame's dotted
// grid and axis labels, and one column of a curve table as a polyline in that mapping. The window's
// painter (ui/ChartPainting) only draws these layouts.
#pragma once

#include "core/engine/EngineCurve.h"

#include <QLineF>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tw::engine {

// The window's resolution scale factors and the screen's twips per pixel.
struct ChartScale
{
    float ResolutionScaleX = 1.0f;
    float ResolutionScaleY = 1.0f;
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
};

struct PlotArea
{
    int32_t Left = 0, Bottom = 0, Right = 0, Top = 0;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    int16_t XDivisions = 0, YDivisions = 0;
    double PrevX = 0, PrevY = 0;
    float TwipsPerPixelX = 0, TwipsPerPixelY = 0;
};

PlotArea makePlotArea(int width, int height, double xMin, double xMax, double yMin, double yMax, int16_t xDivisions,
                      int16_t yDivisions, const ChartScale& scale);

struct AxisLabel
{
    QString text; // with the leading blank
    QPointF topLeft;
};
struct AxesLayout
{
    std::vector<QLineF> gridLines; // dotted
    std::vector<AxisLabel> labels;
};
using TextWidth = std::function<qreal(const QString&)>;
AxesLayout layoutAxes(const PlotArea& area, const ChartScale& scale, const TextWidth& textWidth);

using CurveTable = std::span<const std::array<float, 3>>;
struct CurveLayout
{
    std::optional<QPointF> firstPoint; // the black dot of row 1, when it lies inside the axes
    std::vector<QLineF> lines;
};
// Rows 1..pointCount of one column; updates PrevX and PrevY. RangeError when the table is too short.
CurveLayout layoutCurve(PlotArea& area, CurveTable table, int pointCount, int column);

} // namespace tw::engine
