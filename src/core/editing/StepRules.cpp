#include "core/editing/StepRules.h"

namespace tw::editing {
namespace {

constexpr int16_t Mod1971CA = 7;
// Below this a wing reads "None"; other mods step down to it whatever the row's Minimum says.
constexpr float WingFloor = -1.0f;

} // namespace

float lowestStepValue(const SetupDataRow& row, int slot, int16_t modIndex)
{
    return setupslots::isWingSlot(slot) && modIndex != Mod1971CA ? WingFloor : row.Minimum;
}

float stepSize(const SetupDataRow& row, const EditFlags& flags)
{
    return flags.FineAdjust != 0 ? row.FineStep : row.Step;
}

bool plainStep(SetupDataRow& row, StepDirection direction, float c, float floor)
{
    if (direction == StepDirection::Up) {
        const float next = row.Current + c;
        if (!(next <= row.Maximum))
            return false;
        row.Current = next;
        return true;
    }
    const float next = row.Current - c;
    if (!(next >= floor))
        return false;
    row.Current = next;
    return true;
}

} // namespace tw::editing
