// The "<" and ">" buttons of every slot that has them; the index is the slot.
#pragma once

namespace tw {

struct FormState;
class ValueDisplay;
class ChartView;

class StepEditor
{
public:
    StepEditor(FormState& state, ValueDisplay& display, ChartView& charts)
        : m_state(state), m_display(display), m_charts(charts)
    {
    }

    void CmdInc_Click(int index);
    void CmdDec_Click(int index);

private:
    void step(int slot, bool up);
    FormState& m_state;
    ValueDisplay& m_display;
    ChartView& m_charts;
};

} // namespace tw
