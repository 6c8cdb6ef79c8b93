/*
 * Wraps the application's style and multiplies selected sizes by one factor. ScaledArea sets that
 * factor before it lays out the controls, because a drop-down's size hint can depend on these
 * metrics. Changing the factor only stores it; the new sizes take effect when the style is next
 * asked.
 */
#include "gui/ui/ScalingStyle.h"

#include <QStyleOptionComplex>

#include <algorithm>
#include <cmath>

namespace tw {

ScalingStyle::ScalingStyle(QObject* owner)
{
    // QWidget::setStyle takes no ownership, so the owner given here is what deletes the style.
    setParent(owner);
}

int ScalingStyle::scaled(int pixels) const
{
    if (pixels <= 0)
        return pixels;
    // At factor 0.5, 13 pixels become 7; at 0.4, 1 pixel would round to 0 and is kept at 1 so that
    // it does not vanish.
    return std::max(1, static_cast<int>(std::lround(pixels * m_factor)));
}

int ScalingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int plain = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ComboBoxFrameWidth:
    case PM_DefaultFrameWidth:
    case PM_ButtonMargin:
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
        return scaled(plain);
    default:
        return plain;
    }
}

QRect ScalingStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const
{
    const QRect plain = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return plain;
    // The arrow keeps the right edge and the text its left margin, both scaled; the text gets the rest.
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int width = scaled(arrow.width());
    // QRect::right() is left + width - 1, hence the + 1. At factor 0.5 an arrow spanning 80 to 99
    // becomes 10 wide and starts at 90.
    const QRect scaledArrow(arrow.right() - width + 1, arrow.top(), width, arrow.height());
    if (part == SC_ComboBoxArrow)
        return scaledArrow;
    // Scales the margin, not the position, so the rectangle need not start at 0. With the arrow at
    // 90, a text margin of 4 becomes 2 and the text is 88 wide.
    const int left = option->rect.left() + scaled(plain.left() - option->rect.left());
    return QRect(left, plain.top(), scaledArrow.left() - left, plain.height());
}

} // namespace tw
