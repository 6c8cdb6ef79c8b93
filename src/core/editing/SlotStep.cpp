/*
 * Turns one click into at most one rule and reports which texts to refresh. stepSlot tests the
 * slot's group and the edit options in a fixed order and hands the table to the first rule that
 * fits. The local rules let plainStep change or refuse Current, then fill a StepOutcome. The
 * caller needs that outcome even after a refused click.
 */
#include "core/editing/SlotStep.h"

#include "core/editing/LinkedOptions.h"

namespace tw::editing {
namespace {

StepOutcome cornerStep(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags)
{
    SetupDataRow& row = slotRow(table, slot);
    StepOutcome outcome;
    outcome.accepted = plainStep(row, direction, stepSize(row, flags));
    outcome.valueLabels.push_back(slot);
    // The twin follows even a refused step, so a click at a limit still evens out both sides.
    if (flags.AsymmetricAdjust == 0) {
        // The twin gets a copy, not a step, and its own limits are not consulted. With 200 against
        // 180 and a Maximum of 200, a refused Up still leaves 200 on both sides.
        const int twin = setupslots::twinSlot(slot);
        slotRow(table, twin).Current = row.Current;
        outcome.valueLabels.push_back(twin);
    }
    return outcome;
}

StepOutcome ownLabelStep(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags)
{
    SetupDataRow& row = slotRow(table, slot);
    StepOutcome outcome;
    outcome.accepted = plainStep(row, direction, stepSize(row, flags));
    outcome.valueLabels.push_back(slot);
    return outcome;
}

StepOutcome wingStep(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags, int16_t modIndex)
{
    SetupDataRow& row = slotRow(table, slot);
    StepOutcome outcome;
    // Where the floor is -1, a step of 1 takes 0 to -1, and the next click is refused.
    outcome.accepted = plainStep(row, direction, stepSize(row, flags), lowestStepValue(row, slot, modIndex));
    outcome.valueLabels.push_back(slot);
    return outcome;
}

StepOutcome gearStep(SetupDataTable& table, int slot, StepDirection direction)
{
    SetupDataRow& row = slotRow(table, slot);
    StepOutcome outcome;
    // Gear sets are whole table rows: Fine Adjust never applies.
    outcome.accepted = plainStep(row, direction, row.Step);
    // A refused click leaves the gear texts alone, yet the chart is still redrawn.
    outcome.gearLabels = outcome.accepted;
    outcome.redrawSpeedBands = true;
    return outcome;
}

} // namespace

StepOutcome stepSlot(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags, int16_t modIndex,
                     float rearWeightFraction)
{
    // This must precede the corner test, which would otherwise only copy the value across the
    // axle.
    if (setupslots::isWheelRateSlot(slot) && flags.ProportionalSprings != 0)
        return proportionalWheelRateStep(table, slot, direction, flags, rearWeightFraction);
    if (setupslots::isCornerSlot(slot))
        return cornerStep(table, slot, direction, flags);
    if (setupslots::isRollBarSlot(slot) && flags.ConstantRollBars != 0)
        return constantTotalRollBarStep(table, slot, direction, flags);
    if (setupslots::isWingSlot(slot))
        return wingStep(table, slot, direction, flags, modIndex);
    if (setupslots::isGearSetSlot(slot))
        return gearStep(table, slot, direction);
    if (setupslots::hasStepButtons(slot))
        return ownLabelStep(table, slot, direction, flags);
    return {};
}

} // namespace tw::editing
