// The four edit options: their flags as pure state changes (Asymmetric Adjust and Proportional Springs
// exclude each other), and the two linked steps that replace the plain step while their option is on:
// roll bars with a constant total, and wheel rates kept in the ratio of the chassis's weight.
#pragma once

#include "core/editing/StepRules.h"

#include <optional>

namespace tw::editing {

enum class EditOption { AsymmetricAdjust, FineAdjust, ConstantRollBars, ProportionalSprings };

// The option whose box the window must uncheck when `option` becomes checked, if any.
std::optional<EditOption> excludedOption(EditOption option);

// The flags after the box of `option` was checked or unchecked (only a fully checked box counts).
// Checking one of the two exclusive options also clears the other.
EditFlags setEditOption(EditFlags flags, EditOption option, bool checked);

// The decimals column of the display: 1 while Fine Adjust is set.
int16_t fineDisplayIndex(const EditFlags& flags);

// Roll bar slot 26 or 27 with Constant Rollbars: the other end takes the total minus this end. Going up
// is refused when this end would pass its Maximum or the other end would fall below zero; going down
// recomputes the other end even when this end stays. Both labels are always rewritten.
StepOutcome constantTotalRollBarStep(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags);

// Wheel-rate slot 4..7 with Proportional Springs: the clicked axle's two corners take the new value
// and the other axle follows so that front x w = rear x (1 - w), w the rear weight fraction. Only the
// clicked row's limits count; a refused click rewrites no label.
StepOutcome proportionalWheelRateStep(SetupDataTable& table, int slot, StepDirection direction, const EditFlags& flags,
                                      float rearWeightFraction);

} // namespace tw::editing
