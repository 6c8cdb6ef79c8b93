// One click on a step button, whichever rule the slot and the edit options choose: the plain step of
// the step rules, the twin of a corner, the wing floor, a gear set, or a linked option's step.
#pragma once

#include "core/editing/StepRules.h"

namespace tw::editing {

// The whole of one click on slot `slot`: modIndex decides the wing floor, rearWeightFraction is the
// selected chassis's share of weight on the rear axle (used only with Proportional Springs). A slot
// without buttons changes nothing and asks for nothing.
StepOutcome stepSlot(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags, int16_t modIndex,
                     float rearWeightFraction);

} // namespace tw::editing
