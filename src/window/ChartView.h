// Draws the two charts of the main window from the window's state: looks up the gear and final-drive
// ratios the speed bands need and hands plain values to the chart functions. It keeps the engine curve
// and the two plot mappings that the drawing leaves behind between calls.
#pragma once

#include "engine/EngineCurve.h"
#include "engine/PlotXy.h"
#include "window/FormContext.h"

#include <cstdint>
#include <optional>

namespace tw {

class ChartView
{
public:
    explicit ChartView(FormContext& ctx) : m_ctx(ctx) {}

    // An engine-curve fault shows its message and ends the program (ProgramEnd).
    void DrawTorqueChart(int16_t modIndex, int16_t chassisIndex);
    // Also sets Frame2's caption and moves the MaxSpeed line.
    void DrawSpeedBandsChart(int16_t modIndex, int16_t chassisIndex);

    // While held, a draw only notes its chart; release draws each noted chart once, torque first, for the
    // last mod and chassis asked. Start-up holds them: its handlers would each redraw a chart that the
    // next one redraws again before the window is shown.
    void holdDrawing() { m_held = true; }
    void releaseDrawing();

private:
    struct Car
    {
        int16_t modIndex;
        int16_t chassisIndex;
    };
    void drawTorqueChart(Car car);
    void drawSpeedBandsChart(Car car);
    charts::ChartScale scale() const;

    FormContext& m_ctx;
    charts::EngineCurve m_curve{};
    charts::PlotArea m_torqueArea;
    charts::PlotArea m_speedArea;
    bool m_held = false;
    std::optional<Car> m_heldTorque;
    std::optional<Car> m_heldSpeedBands;
};

} // namespace tw
