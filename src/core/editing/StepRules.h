// What one click on a "<" or ">" button does to the setup: the plain step within a row's limits, the
// twin rule that keeps left and right equal, the wing floor and the gear-set step, dispatched per slot
// group. The rules change only the Current column; the result tells the window which texts to rewrite
// and whether to redraw the speed bands chart.
#pragma once

#include "core/setup/SetupTables.h"

#include <cstdint>
#include <vector>

namespace tw::editing {

enum class StepDirection { Down, Up };

// The four edit-option flags of the window: 0, or -1 while the box is checked. Tested for "not 0".
struct EditFlags
{
    int16_t AsymmetricAdjust = 0;
    int16_t FineAdjust = 0;
    int16_t ConstantRollBars = 0;
    int16_t ProportionalSprings = 0;
};

struct StepOutcome
{
    // The clicked slot's own value changed.
    bool accepted = false;
    // Slots whose value label (valueLabelText) is rewritten, in this order.
    std::vector<int> valueLabels;
    // The clicked gear slot's gear label and overall ratio are rewritten.
    bool gearLabels = false;
    bool redrawSpeedBands = false;
};

// The step column of a row: FineStep while Fine Adjust is set, else Step.
float stepSize(const SetupDataRow& row, const EditFlags& flags);

// The lowest value stepping may reach on slot's row: its Minimum, except for a wing outside 1971CA,
// which steps down to -1 ("None") whatever the row says.
float lowestStepValue(const SetupDataRow& row, int slot, int16_t modIndex);

// Current +/- c in single precision, kept only if it does not pass Maximum going up or `floor` going
// down. Returns whether it was kept; a refused step changes nothing.
bool plainStep(SetupDataRow& row, StepDirection direction, float c, float floor);
inline bool plainStep(SetupDataRow& row, StepDirection direction, float c)
{
    return plainStep(row, direction, c, row.Minimum);
}

} // namespace tw::editing
