// What lies under the pointer on the speed bands chart: the gear row and the road speed there, found
// from the mapping of the plan last drawn, and the text of the tooltip that names them.
#pragma once

#include "core/engine/SpeedBandsChart.h"

#include <QLocale>
#include <QPointF>
#include <QString>
#include <optional>

namespace tw::engine {

struct SpeedChartPoint
{
    int gear;     // 1..6
    double speed; // in the chart's units
    bool metric;  // km/h, else mph
};
// None off the speed axis and outside the rows of the car's gears. A row reaches half a row spacing
// either side of the middle of its two bars.
std::optional<SpeedChartPoint> speedChartPointAt(const SpeedChartMapping& mapping, QPointF at);

// "mph" or "km/h".
QString speedUnitText(bool metric);
// "Gear 3, 112.4 mph".
QString speedChartPointText(const SpeedChartPoint& point, const QLocale& locale);

} // namespace tw::engine
