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

ChartView::ChartView(FormContext& ctx) : m_ctx(ctx)
{
    if (PictureArea* picture = ctx.controls.PictureChart2)
        installPointerToolTip(picture, [this](QPoint at) { return speedChartTextAt(at); });
}

std::optional<QString> ChartView::speedChartTextAt(QPoint at) const
{
    // The picture draws from its inner area's corner; the pointer is given from the frame's.
    const QPoint inner = at - m_ctx.controls.PictureChart2->contentsRect().topLeft();
    const std::optional<charts::SpeedChartPoint> point = charts::speedChartPointAt(m_speedMapping, inner);
    if (!point)
        return std::nullopt;
    return charts::speedChartPointText(*point, m_ctx.state.Locale);
}

charts::ChartScale ChartView::scale() const
{
    const FormState& s = m_ctx.state;
    return {s.ResolutionScaleX, s.ResolutionScaleY, m_ctx.platform.twipsPerPixelX(), m_ctx.platform.twipsPerPixelY()};
}

void ChartView::DrawTorqueChart(int16_t modIndex, int16_t chassisIndex)
{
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
    m_held = false;
    if (const std::optional<Car> car = std::exchange(m_heldTorque, std::nullopt))
        drawTorqueChartFor(*car);
    if (const std::optional<Car> car = std::exchange(m_heldSpeedBands, std::nullopt))
        drawSpeedBandsChart(*car);
}

void ChartView::drawTorqueChartFor(Car car)
{
    m_ctx.state.trace("DrawTorqueChart");
    try {
        charts::paintTorqueChart(*m_ctx.controls.PictureChart, m_torqueArea, m_curve, car.modIndex, car.chassisIndex,
                                 m_ctx.state.Document.FormulaIndex, scale());
    } catch (const charts::EngineCurveError& error) {
        endProgram(m_ctx.dialogs, error.message());
    }
}

void ChartView::drawSpeedBandsChart(Car car)
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    s.trace("DrawSpeedBandsChart");
    SetupContent shownCar = s.Document;
    shownCar.ModIndex = car.modIndex;
    shownCar.ChassisIndex = car.chassisIndex;
    const charts::SpeedChartInput input = gearing::speedChartInputOf(shownCar, s.UnitsIndex != 0, scale());
    try {
        const charts::SpeedChartPlan plan =
            charts::paintSpeedBandsChart(*c.PictureChart2, *c.MaxSpeed, m_speedArea, m_curve, input);
        c.Frame2->setTitle(plan.axis.caption);
        m_speedMapping = plan.mapping;
    } catch (const charts::EngineCurveError& error) {
        endProgram(m_ctx.dialogs, error.message());
    }
}

} // namespace tw
