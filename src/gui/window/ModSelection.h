// The Mod, Chassis and Formula selectors (Combo2, Combo3, Combo6): filling them, the mod layout, the
// wing rule on the controls, and the three selection handlers.
#pragma once

#include "gui/window/FormContext.h"

#include <cstdint>

namespace tw {

class ModSelection
{
public:
    explicit ModSelection(FormContext& ctx) : m_ctx(ctx) {}

    void FillModSelectors();
    void ApplyModLayout(int16_t modIndex);
    void ApplyWingRule(int16_t modIndex, int16_t chassisIndex);
    void Combo2_Click(); // mod
    void Combo3_Click(); // chassis
    void Combo6_Click(); // formula

private:
    FormContext& m_ctx;
};

} // namespace tw
