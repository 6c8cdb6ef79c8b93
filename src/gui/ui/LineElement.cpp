/*
 * Keeps a child widget fitted to the picture's inner area and repaints its one line when the line,
 * colour or width changes. An event filter on the picture refits it after a resize.
 */
#include "gui/ui/LineElement.h"

#include "gui/ui/PictureArea.h"

#include <QEvent>
#include <QPainter>

namespace tw {

LineElement::LineElement(PictureArea* picture) : QWidget(picture), m_picture(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    picture->installEventFilter(this);
    followPicture();
    show();
}

void LineElement::setLine(QLineF line)
{
    m_line = line;
    followPicture();
    update();
}

void LineElement::setColor(const QColor& colour)
{
    m_color = colour;
    update();
}

void LineElement::setLineWidth(int pixels)
{
    // A pen of width 0 would still draw a hairline, so 1 is the least: 0 and -2 both give 1.
    m_width = pixels < 1 ? 1 : pixels;
    update();
}

void LineElement::paintEvent(QPaintEvent*)
{
    if (m_line.isNull())
        return;
    QPainter painter(this);
    QPen pen(m_color);
    pen.setWidth(m_width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(m_line);
}

bool LineElement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picture && event->type() == QEvent::Resize)
        followPicture();
    // The resize is not consumed, so the picture still handles it.
    return QWidget::eventFilter(watched, event);
}

void LineElement::followPicture()
{
    setGeometry(m_picture->contentsRect());
    raise();
}

} // namespace tw
