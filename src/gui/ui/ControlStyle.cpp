#include "gui/ui/ControlStyle.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace tw {

QColor captionColour(CaptionColour which)
{
    switch (which) {
    case CaptionColour::Red:
        return QColor(255, 0, 0);
    case CaptionColour::Desktop:
        // A dark teal-blue that stands out from normal text and reads well on the grey window.
        return QColor(0, 70, 130);
    case CaptionColour::Normal:
        break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

void setControlFont(QWidget* widget, double pointSize, bool bold)
{
    QFont font(ControlFontFamily);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    widget->setFont(font);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void CaptionGroupBox::setCaptionColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void CaptionGroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (m_colour.isValid()) {
        option.textColor = m_colour;
        option.palette.setColor(QPalette::WindowText, m_colour);
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, LabelKind kind, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    if (kind == LabelKind::Value) {
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain); // one line wide, as every frame starts
        // Filled like an entry field, with the window's text colour: roles, not a palette of its own per box.
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Base);
        label->setForegroundRole(QPalette::WindowText);
    }
    return label;
}

} // namespace tw
