// The Mod, Chassis and Formula selectors (Combo2, Combo3, Combo6): filling them and the three selection
// handlers; the layout each mod gives the window is gui/window/ModLayout.
#pragma once

#include "gui/window/FormContext.h"

#include <cstdint>

namespace tw {

class ModSelection
{
public:
    explicit ModSelection(FormContext& ctx) : m_ctx(ctx) {}

    void FillModSelectors();
    void Combo2_Click(); // mod
    void Combo3_Click(); // chassis
    void Combo6_Click(); // formula

private:
    FormContext& m_ctx;
};

} // namespace tw
