/*
 * Draws the torque and speed charts for a requested car and answers the pointer over the speed
 * chart. A draw request either paints at once or, while m_held is set, parks its car until
 * releaseDrawing. Painting the speed chart also stores the mapping with which speedChartTextAt
 * turns a pointer position into text, so the tooltip follows the chart last painted. A curve error
 * in either chart goes to endProgram with its message.
 */
#include "gui/window/ChartView.h"

#include "core/engine/SpeedBandsChart.h"
#include "core/engine/SpeedChartPointer.h"
#include "core/engine/TorqueChart.h"
#include "core/gearing/SpeedChartSetup.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/ChartPainting.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/PictureArea.h"
#include "gui/ui/PointerToolTip.h"
#include "gui/window/FormState.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <utility>

namespace tw {

ChartView::ChartView(FormState& state, FormControls& controls, Dialogs& dialogs, Platform& platform)
    : m_state(state), m_controls(controls), m_dialogs(dialogs), m_platform(platform)
{
    // Without the picture no tooltip is installed, so speedChartTextAt can use PictureChart2
    // unchecked.
    if (PictureArea* picture = controls.PictureChart2)
        installPointerToolTip(picture, [this](QPoint at) { return speedChartTextAt(at); });
}

std::optional<QString> ChartView::speedChartTextAt(QPoint at) const
{
    // The picture draws from its inner area's corner; the pointer is given from the frame's.
    const QPoint inner = at - m_controls.PictureChart2->contentsRect().topLeft();
    const std::optional<engine::SpeedChartPoint> point = engine::speedChartPointAt(m_speedMapping, inner);
    if (!point)
        return std::nullopt;
    return engine::speedChartPointText(*point, m_state.Locale);
}

engine::ChartScale ChartView::scale() const
{
    const FormState& s = m_state;
    return {s.ResolutionScaleX, s.ResolutionScaleY, m_platform.twipsPerPixelX(), m_platform.twipsPerPixelY()};
}

void ChartView::DrawTorqueChart(int16_t modIndex, int16_t chassisIndex)
{
    // Only the latest request is kept: cars {1, 2} and then {3, 4} asked for while held lead to
    // one drawing, of {3, 4}.
    if (m_held)
        m_heldTorque = Car{modIndex, chassisIndex};
    else
        drawTorqueChartFor({modIndex, chassisIndex});
}

void ChartView::DrawSpeedBandsChart(int16_t modIndex, int16_t chassisIndex)
{
    if (m_held)
        m_heldSpeedBands = Car{modIndex, chassisIndex};
    else
        drawSpeedBandsChart({modIndex, chassisIndex});
}

void ChartView::releaseDrawing()
{
    // Cleared first, so that a request arriving during the drawing below paints instead of being
    // parked again.
    m_held = false;
    if (const std::optional<Car> car = std::exchange(m_heldTorque, std::nullopt))
        drawTorqueChartFor(*car);
    if (const std::optional<Car> car = std::exchange(m_heldSpeedBands, std::nullopt))
        drawSpeedBandsChart(*car);
}

void ChartView::drawTorqueChartFor(Car car)
{
    m_state.trace("DrawTorqueChart");
    try {
        engine::paintTorqueChart(*m_controls.PictureChart, m_torqueArea, m_curve, car.modIndex, car.chassisIndex,
                                 m_state.Document.FormulaIndex, scale());
    } catch (const engine::EngineCurveError& error) {
        endProgram(m_dialogs, error.message());
    }
}

void ChartView::drawSpeedBandsChart(Car car)
{
    FormState& s = m_state;
    FormControls& c = m_controls;
    s.trace("DrawSpeedBandsChart");
    // The copy carries the requested car; the document keeps its own indexes.
    SetupContent shownCar = s.Document;
    shownCar.ModIndex = car.modIndex;
    shownCar.ChassisIndex = car.chassisIndex;
    const engine::SpeedChartInput input = gearing::speedChartInputOf(shownCar, s.UnitsIndex != 0, scale());
    try {
        const engine::SpeedChartPlan plan =
            engine::paintSpeedBandsChart(*c.PictureChart2, *c.MaxSpeed, m_speedArea, m_curve, input);
        // Reached only when painting succeeds: after a curve error the caption and the mapping
        // keep their earlier values.
        c.Frame2->setTitle(plan.axis.caption);
        m_speedMapping = plan.mapping;
    } catch (const engine::EngineCurveError& error) {
        endProgram(m_dialogs, error.message());
    }
}

} // namespace tw
