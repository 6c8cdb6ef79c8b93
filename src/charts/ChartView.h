// Draws the two charts of the main window from the window's state: looks up the gear and final-drive
// ratios the speed bands need and hands plain values to the chart functions.
#pragma once

#include "ui/FormContext.h"

#include <cstdint>

namespace tw {

class ChartView
{
public:
    explicit ChartView(FormContext& ctx) : m_ctx(ctx) {}

    void DrawTorqueChart(int16_t modIndex, int16_t chassisIndex);
    void DrawSpeedBandsChart(int16_t modIndex, int16_t chassisIndex);

private:
    FormContext& m_ctx;
};

} // namespace tw
