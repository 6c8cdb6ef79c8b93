// The torque and horsepower chart of the selected engine: axes by mod and chassis, then the engine curve
// up to the engine's maximum rpm, horsepower in green under torque in blue. English units always.
#pragma once

#include "core/engine/EngineCurve.h"
#include "core/engine/PlotXy.h"

namespace tw::engine {

struct TorqueAxes
{
    int xMax;
    int16_t xDivisions;
    int yMax;
    int16_t yDivisions;
};
TorqueAxes torqueChartAxes(int16_t mod, int16_t chassis, int16_t formula);
// Rows drawn: maximum rpm / 200 + 1, nearest with halves to even.
int torquePointCount(float maxRpm);

// The chart in words: peak torque and peak horsepower with their rpm, over the rows drawn.
QString describeTorqueCurve(const EngineCurve& curve, int pointCount);

inline const QString TorqueChartToolTip = QStringLiteral("Torque in Lbs/Ft (blue), Horsepower (green)");

} // namespace tw::engine
