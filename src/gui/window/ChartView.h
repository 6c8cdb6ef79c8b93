// Draws the two charts of the main window from the window's state: looks up the gear and final-drive
// ratios the speed bands need and hands plain values to the chart functions. It keeps the engine curve
// and the two plot mappings that the drawing leaves behind between calls, and answers the speed chart's
// tooltip from the last drawing.
#pragma once

#include "core/engine/EngineCurve.h"
#include "core/engine/PlotXy.h"
#include "core/engine/SpeedBandsChart.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

namespace tw {

struct FormState;
struct FormControls;
class Dialogs;
class Platform;

class ChartView
{
public:
    // Gives the speed chart its pointer tooltip, where the window has one.
    ChartView(FormState& state, FormControls& controls, Dialogs& dialogs, Platform& platform);

    // An engine-curve fault shows its message and ends the program (ProgramEnd).
    void DrawTorqueChart(int16_t modIndex, int16_t chassisIndex);
    // Also sets Frame2's caption and moves the MaxSpeed line.
    void DrawSpeedBandsChart(int16_t modIndex, int16_t chassisIndex);
    // The gear row and road speed at a pixel of the speed chart as last drawn; none off its rows and axis.
    std::optional<QString> speedChartTextAt(QPoint at) const;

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
    void drawTorqueChartFor(Car car);
    void drawSpeedBandsChart(Car car);
    engine::ChartScale scale() const;

    FormState& m_state;
    FormControls& m_controls;
    Dialogs& m_dialogs;
    Platform& m_platform;
    engine::EngineCurve m_curve{};
    engine::PlotArea m_torqueArea;
    engine::PlotArea m_speedArea;
    engine::SpeedChartMapping m_speedMapping;
    bool m_held = false;
    std::optional<Car> m_heldTorque;
    std::optional<Car> m_heldSpeedBands;
};

} // namespace tw
