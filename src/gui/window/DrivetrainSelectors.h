// The four differential lists (Combo1 0..3): filling them from the mod's limits, showing the decoded
// values in them, and applying a selection.
#pragma once

#include "core/setup/SetupCodec.h"

namespace tw {

struct FormState;
struct FormControls;
class ValueDisplay;
class ChartView;

class DrivetrainSelectors
{
public:
    DrivetrainSelectors(FormState& state, FormControls& controls, ValueDisplay& display, ChartView& charts)
        : m_state(state), m_controls(controls), m_display(display), m_charts(charts)
    {
    }

    // Refills the lists and selects the entries of slots 48..51. A value whose position falls outside
    // its list (other than -1) raises an error to the caller.
    void FillDrivetrainSelectors();
    void Combo1_Click(int index);

private:
    FormState& m_state;
    FormControls& m_controls;
    ValueDisplay& m_display;
    ChartView& m_charts;
};

} // namespace tw
