// The "<" and ">" buttons of every slot that has them; the index is the slot.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class StepEditor
{
public:
    explicit StepEditor(FormContext& ctx) : m_ctx(ctx) {}

    void CmdInc_Click(int index);
    void CmdDec_Click(int index);

private:
    void step(int slot, bool up);
    FormContext& m_ctx;
};

} // namespace tw
