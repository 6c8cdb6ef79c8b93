// Shows the stored values in the window, as the shown setup's rows give them: value labels, gear-set
// texts, overall ratios, locking percentages, the gear rows the car has, and the unit captions, in
// English or metric units; and the Display Option handler.
#pragma once

#include "core/compare/ShownValues.h"

#include <QString>

namespace tw {

struct FormState;
struct FormControls;
class ChartView;

class ValueDisplay
{
public:
    ValueDisplay(FormState& state, FormControls& controls, ChartView& charts)
        : m_state(state), m_controls(controls), m_charts(charts)
    {
    }

    QString FormatSlotValue(int slot) const;
    void RefreshAllValues();
    void ShowGearRows();
    void OptUnits_Click(int index);
    // Label4 shows SetupFileName.
    void ShowSetupFileName();
    // Rewrites one slot's value label (wings read "None" below 0).
    void RefreshSlotLabel(int slot);
    // Rewrites the gear-set label and overall ratio of one gear slot 42..47.
    void RefreshGearLabels(int slot);
    void RefreshOverallRatios();
    void RefreshLockingPercentages();

private:
    compare::ShownValue shownRow(int quantity) const;

    FormState& m_state;
    FormControls& m_controls;
    ChartView& m_charts;
};

} // namespace tw
