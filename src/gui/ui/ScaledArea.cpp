#include "gui/ui/ScaledArea.h"

#include "gui/ui/ScalingStyle.h"

#include <QMainWindow>
#include <QResizeEvent>

namespace tw {

ScaledArea::ScaledArea(QWidget* parent, QWidget* designArea) : QWidget(parent), m_design(designArea)
{
    m_design->setParent(this);
    // Made after the design area, so that it outlives the controls that use it.
    m_style = new ScalingStyle(this);
}

void ScaledArea::styleControls()
{
    for (QWidget* control : m_design->findChildren<QWidget*>())
        control->setStyle(m_style);
}

void ScaledArea::applyScale(const ResolutionScale& scale)
{
    m_scale = scale;
    m_style->setFactor(scale.x);
    scaleDesignArea(m_design, scale);
    centreDesignArea();
    if (auto* main = qobject_cast<QMainWindow*>(window()))
        scaleWindowBars(*main, scale.x);
}

void ScaledArea::setSmallestFactor(float factor)
{
    m_smallest = factor;
    setMinimumSize(scaledClientSize(factor));
}

void ScaledArea::centreDesignArea()
{
    const QSize margin = (size() - m_design->size()) / 2;
    m_design->move(std::max(0, margin.width()), std::max(0, margin.height()));
}

void ScaledArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The size the window was given for the present factor keeps it: the factor it would compute back
    // from the rounded pixels differs in the last digits.
    if (scaledClientSize(m_scale.x) == event->size()) {
        centreDesignArea();
        return;
    }
    ResolutionScale scale = scaleForClientArea(event->size());
    // The minimum size gives the smallest factor but for rounding.
    if (scale.x < m_smallest)
        scale = {m_smallest, m_smallest, m_smallest};
    applyScale(scale);
    emit scaled(m_scale);
}

} // namespace tw
