// The display choices of the window session (units, Fine Adjust, locale) as the shown-value rows take
// them, so the compare window and the change marks show texts exactly as the labels do.
#pragma once

#include "core/compare/ShownValues.h"
#include "gui/window/FormState.h"

namespace tw {

inline compare::ShowOptions shownOptions(const FormState& state)
{
    return {state.UnitsIndex, state.FineDisplayIndex, state.Locale};
}

} // namespace tw
