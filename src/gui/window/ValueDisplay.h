// Shows the stored values in the window: value labels, gear-set texts, overall ratios, locking
// percentages and unit captions, in English or metric units; and the Display Option handler.
#pragma once

#include "gui/window/FormContext.h"

#include <QString>

namespace tw {

class ValueDisplay
{
public:
    explicit ValueDisplay(FormContext& ctx) : m_ctx(ctx) {}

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
    // Each value label's accessible description: its name and the unit its caption shows
    // ("LF Tire Pressure, psi"), following the Display Option.
    void DescribeValueUnits();

private:
    FormContext& m_ctx;
};

} // namespace tw
