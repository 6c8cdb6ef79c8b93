/*
 * Supplies the fixed axis ranges, the row count and the spoken summary for the torque and
 * horsepower chart. It draws nothing and keeps no state.
 */
#include "core/engine/TorqueChart.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tw::engine {

// x steps come to 2000 rpm in each case and y steps to 50 or 100, so a changed maximum needs its
// divisions changed too.
TorqueAxes torqueChartAxes(int16_t mod, int16_t chassis, int16_t formula)
{
    switch (mod) {
    case 1:
        return {14000, 7, 300, 6};
    case 4:
        return {10000, 5, 550, 11};
    case 7:
        return {10000, 5, 800, 8};
    case 8:
        return chassis == 4 ? TorqueAxes{10000, 5, 600, 6} : TorqueAxes{8000, 4, 600, 6};
    case 9:
        return {10000, 5, 300, 6};
    case 10:
        if (chassis == 4 && formula == 0)
            return {10000, 5, 550, 11};
        if ((chassis == 8 || chassis == 9) && formula == 0)
            return {12000, 6, 300, 6};
        if (formula == 1 || formula == 2)
            return {10000, 5, 300, 6};
        return {8000, 4, 550, 11};
    default:
        return {12000, 6, 450, 9};
    }
}

// The count follows the rounding of toInt32: 7600 rpm gives 39, and 7500 rpm gives 38.5 and so 38.
int torquePointCount(float maxRpm)
{
    return num::toInt32(maxRpm / 200.0 + 1);
}

QString describeTorqueCurve(const EngineCurve& curve, int pointCount)
{
    // At least one row is kept because peakOf dereferences the result of max_element, which would
    // be the end iterator for an empty range. Of equal peaks the first row wins.
    const int rows = std::clamp(pointCount, 1, EngineCurveRows);
    const auto peakOf = [&curve, rows](int column) {
        return *std::max_element(curve.begin(), curve.begin() + rows,
                                 [column](const auto& a, const auto& b) { return a[column] < b[column]; });
    };
    const auto torque = peakOf(CurveTorque);
    const auto power = peakOf(CurveHorsepower);
    return QStringLiteral("Peak torque %1 lb-ft at %2 rpm.  Peak power %3 hp at %4 rpm.")
        .arg(std::lround(torque[CurveTorque]))
        .arg(std::lround(torque[CurveRpm]))
        .arg(std::lround(power[CurveHorsepower]))
        .arg(std::lround(power[CurveRpm]));
}

} // namespace tw::engine
