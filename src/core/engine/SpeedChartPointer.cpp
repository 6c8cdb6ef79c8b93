#include "core/engine/SpeedChartPointer.h"

#include <cmath>

namespace tw::engine {

namespace {

// The torque bar is at a row's top, the power bar a quarter of a spacing below it.
constexpr double RowMiddle = 0.125;

} // namespace

std::optional<SpeedChartPoint> speedChartPointAt(const SpeedChartMapping& mapping, QPointF at)
{
    if (!(mapping.pixelsPerMph > 0 && mapping.rowSpacing > 0))
        return std::nullopt;
    const double mph = (at.x() - mapping.left) / mapping.pixelsPerMph;
    const int gear = static_cast<int>(std::floor((at.y() - mapping.top) / mapping.rowSpacing - RowMiddle + 0.5)) + 1;
    if (mph < 0 || mph > mapping.axisMph || gear < 1 || gear > mapping.gearRows)
        return std::nullopt;
    return SpeedChartPoint{gear, mapping.metric ? mph * KmPerMile : mph, mapping.metric};
}

QString speedUnitText(bool metric)
{
    return metric ? QStringLiteral("km/h") : QStringLiteral("mph");
}

QString speedChartPointText(const SpeedChartPoint& point, const QLocale& locale)
{
    return QStringLiteral("Gear %1, %2 %3")
        .arg(locale.toString(point.gear), locale.toString(point.speed, 'f', 1), speedUnitText(point.metric));
}

} // namespace tw::engine
