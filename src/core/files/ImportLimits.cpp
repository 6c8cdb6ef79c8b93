/*
 * Pulls imported slot values that lie outside the current car's rows back inside and records what
 * changed. bringIntoLimits chooses the slots of the imported half, limit corrects each one in the
 * table, and gridValueWithin rounds towards the inside of the range. The table must already hold
 * the imported values in Current, because they are compared and replaced there.
 */
#include "core/files/ImportLimits.h"

#include "core/editing/StepRules.h"
#include "core/platform/Numbers.h"
#include "core/setup/SlotNames.h"
#include "core/setup/SlotTable.h"

#include <QStringList>
#include <cmath>

namespace tw::fileops {

namespace {

// Single-precision steps leave a little rounding behind a whole number of them.
constexpr double GridTolerance = 1e-3;

// The grid value nearest to bound on its inner side: at or below the top, at or above the bottom.
float gridValueWithin(const SetupDataRow& row, double bound, bool top)
{
    // A step of zero or NaN gives no grid to divide by, so the bound itself is the answer.
    if (!(row.FineStep > 0.0f))
        return static_cast<float>(bound);
    const double steps = (bound - row.Minimum) / row.FineStep;
    // With Minimum 10 and FineStep 4, a top of 40 is 7.5 steps, floored to 7, giving 38; a bottom
    // of 15 is 1.25 steps, raised to 2, giving 18. The tolerance lets 6.9999 steps count as 7.
    const double whole = top ? std::floor(steps + GridTolerance) : std::ceil(steps - GridTolerance);
    return static_cast<float>(row.Minimum + whole * row.FineStep);
}

void limit(std::vector<LimitedValue>& limited, SetupDataTable& table, int slot, int16_t mod)
{
    SetupDataRow& row = slotRow(table, slot);
    // The lower bound comes from the step rules of this slot and mod, while the grid is still
    // counted from Minimum.
    const float lowest = editing::lowestStepValue(row, slot, mod);
    const float value = row.Current;
    if (value > row.Maximum)
        row.Current = gridValueWithin(row, row.Maximum, true);
    else if (!(value >= lowest)) // NaN too
        row.Current = gridValueWithin(row, lowest, false);
    else
        return;
    limited.push_back({slot, value, row.Current});
}

} // namespace

std::vector<LimitedValue> bringIntoLimits(SetupDataTable& table, int16_t mod, bool chassis)
{
    std::vector<LimitedValue> limited;
    if (chassis) {
        for (int slot = 0; slot <= setupslots::ChassisHalfLast; ++slot)
            limit(limited, table, slot, mod);
        if (setupslots::modHasWingFields(mod))
            for (int slot : {setupslots::FrontWingSlot, setupslots::RearWingSlot})
                limit(limited, table, slot, mod);
    } else {
        for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
            limit(limited, table, slot, mod);
    }
    return limited;
}

// An empty list still yields the heading line alone, so test the list before showing the message.
QString limitedValuesMessage(const std::vector<LimitedValue>& limited)
{
    QStringList lines{QStringLiteral("These imported values lie outside the limits of the current car and were "
                                     "brought to the nearest value within them:")};
    for (const LimitedValue& value : limited)
        lines << QStringLiteral("%1 %2 -> %3")
                     .arg(slotDisplayName(value.slot), num::shortestFloatText(value.imported),
                          num::shortestFloatText(value.kept));
    return lines.join(QLatin1Char('\n'));
}

} // namespace tw::fileops
