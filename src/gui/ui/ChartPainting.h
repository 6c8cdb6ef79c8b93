// Paints the two charts' plans (engine/) onto the window's picture areas: the shared axes and curves, the
// torque chart and the speed bands chart with its top-speed line, and on both the axis titles and a legend.
#pragma once

#include "core/engine/ChartTexts.h"
#include "core/engine/SpeedBandsChart.h"
#include "core/engine/TorqueChart.h"

#include <QColor>

namespace tw {
class LineElement;
class PictureArea;
} // namespace tw

namespace tw::engine {

void paintAxes(PictureArea& picture, PlotArea& area, double xMin, double xMax, double yMin, double yMax,
               int16_t xDivisions, int16_t yDivisions, const ChartScale& scale);

// Returns what it drew, for the texts to keep clear of.
CurveLayout paintCurve(PictureArea& picture, PlotArea& area, CurveTable table, int pointCount, int column,
                       const QColor& colour);

// The axis titles and the legend, clear of what was drawn (boxes in pixels); penScale: the picture's.
void paintChartTexts(PictureArea& picture, const PlotArea& area, const ChartTexts& texts,
                     const std::vector<QRectF>& drawn, float penScale);

// Redraws the chart; curve and area are the window's EngineCurve and PlotArea. EngineCurveError on a fault.
void paintTorqueChart(PictureArea& picture, PlotArea& area, EngineCurve& curve, int16_t mod, int16_t chassis,
                      int16_t formula, const ChartScale& scale);

// Recomputes the curve, redraws the picture, moves the top-speed line and returns the plan drawn (its
// axis holds the group caption). EngineCurveError on a fault.
SpeedChartPlan paintSpeedBandsChart(PictureArea& picture, LineElement& maxSpeed, PlotArea& area, EngineCurve& curve,
                                    const SpeedChartInput& input);

} // namespace tw::engine
