// Draws the two charts of the main window from the window's state: looks up the gear and final-drive
// ratios the speed bands need and hands plain values to the chart functions. It keeps the engine curve
// and the two plot mappings that the drawing leaves behind between calls.
#pragma once

#include "engine/EngineCurve.h"
#include "engine/PlotXy.h"
#include "window/FormContext.h"

#include <cstdint>

namespace tw {

class ChartView
{
public:
    explicit ChartView(FormContext& ctx) : m_ctx(ctx) {}

    // An engine-curve fault shows its message and ends the program (ProgramEnd).
    void DrawTorqueChart(int16_t modIndex, int16_t chassisIndex);
    // Also sets Frame2's caption and moves the MaxSpeed line.
    void DrawSpeedBandsChart(int16_t modIndex, int16_t chassisIndex);

private:
    charts::ChartScale scale() const;

    FormContext& m_ctx;
    charts::EngineCurve m_curve{};
    charts::PlotArea m_torqueArea;
    charts::PlotArea m_speedArea;
};

} // namespace tw
