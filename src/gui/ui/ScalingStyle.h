// The application's style with its own sizes (check and option indicators, the drop-down arrow, frame
// and label spacings) scaled by the window's factor, so that a control keeps its design proportions at
// every size: at half size a drop-down still shows its text beside a half-size arrow. The controls of
// the main window's design area use it; dialogs keep the plain style.
#pragma once

#include <QProxyStyle>

namespace tw {

class ScalingStyle : public QProxyStyle
{
public:
    explicit ScalingStyle(QObject* owner);

    void setFactor(qreal factor) { m_factor = factor; }
    qreal factor() const { return m_factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;

private:
    int scaled(int pixels) const;

    qreal m_factor = 1.0;
};

} // namespace tw
