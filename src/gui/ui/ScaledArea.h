// The main window's client area as the user sizes it: it holds the design area (every control at its
// design geometry) and, whenever its own size changes, scales the design area with one factor for both
// directions and centres it, the rest left as margin. The window's menu bar and status bar follow the
// same factor. It never goes below its smallest factor: the scroll area around it scrolls instead.
#pragma once

#include "gui/ui/ResolutionScaling.h"

#include <QWidget>

namespace tw {

class ScalingStyle;

class ScaledArea : public QWidget
{
    Q_OBJECT
public:
    ScaledArea(QWidget* parent, QWidget* designArea);

    // Gives every control of the design area the style whose own sizes follow the factor; call it once
    // the controls exist.
    void styleControls();
    // Lays the design area out at these factors now, centred in the area's present size.
    void applyScale(const ResolutionScale& scale);
    // The user's resize scales the design no further down than this; the area is at least that big.
    void setSmallestFactor(float factor);
    ResolutionScale scale() const { return m_scale; }

signals:
    // The user's resize changed the factor; the controls are already laid out for it.
    void scaled(const tw::ResolutionScale& scale);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void centreDesignArea();

    QWidget* m_design;
    ScalingStyle* m_style = nullptr;
    ResolutionScale m_scale{1.0f, 1.0f, 1.0f};
    float m_smallest = 0.0f;
};

} // namespace tw
