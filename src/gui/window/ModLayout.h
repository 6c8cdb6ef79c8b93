// What a mod changes in the window's layout: the chassis count its lists offer, the wing rule on the
// wing controls, and the controls every mod shows.
#pragma once

#include <cstdint>

namespace tw {

struct FormControls;
struct FormState;

void applyModLayout(FormState& state, FormControls& controls, int16_t modIndex);
void applyWingRule(FormControls& controls, int16_t modIndex, int16_t chassisIndex);

} // namespace tw
