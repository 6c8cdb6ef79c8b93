#include "core/gearing/SpeedChartSetup.h"

#include "core/platform/Numbers.h"
#include "core/setup/SlotTable.h"

#include <utility>

namespace tw::gearing {

namespace {

// RatioValue of the gear-table row a stored value names (nearest, halves to even), or nothing for a row
// the table does not have: the chart must never read outside it.
std::optional<float> ratioOfRow(const GearDataTable& gears, double value)
{
    const double row = num::roundHalfEven(value);
    if (!(row >= 0.0 && row < setupslots::GearTableRows))
        return std::nullopt;
    return gears.ratio(static_cast<int>(row));
}

} // namespace

engine::SpeedChartInput speedChartInputOf(const SetupContent& setup, bool metric, const engine::ChartScale& scale)
{
    engine::SpeedChartInput input;
    input.mod = setup.ModIndex;
    input.chassis = setup.ChassisIndex;
    input.formula = setup.FormulaIndex;
    input.metric = metric;
    for (int gear = 0; gear < 6; ++gear) {
        const int slot = setupslots::FirstGearSetSlot + gear;
        input.gearRatios[static_cast<size_t>(gear)] =
            ratioOfRow(setup.GearData, slotRow(std::as_const(setup.SetupData), slot).Current);
    }
    const double firstDifferential =
        num::roundHalfEven(slotRow(std::as_const(setup.SetupData), setupslots::DifferentialSlot).Minimum);
    input.differentialRatio = ratioOfRow(setup.GearData, firstDifferential + setup.Drivetrain.position[0]);
    input.scale = scale;
    return input;
}

} // namespace tw::gearing
