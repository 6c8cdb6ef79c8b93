/*
 * Paints chart primitives into a persistent image and copies that image to the screen on a paint
 * event. Each drawing call hands its painting code to paint(), which runs it on the image and,
 * while a recording is open, once more on the recording. The image's painter belongs to the open
 * Batch, or else is made for that one call. canvas() matches the image to the widget's size and
 * pixel ratio when it is asked for.
 */
#include "gui/ui/PictureArea.h"

#include <QPaintEvent>
#include <QPainter>

namespace tw {

PictureArea::PictureArea(QWidget* parent) : QFrame(parent)
{
    // A one-pixel placeholder, so that canvas() has a valid image to compare with and copy from.
    m_image = QImage(1, 1, QImage::Format_RGB32);
    m_image.fill(m_backColor);
}

QPen PictureArea::pen(const QColor& colour) const
{
    QPen p(colour);
    // The width scales, but the tests below use the unscaled value: width 1 at scale 3 gives a pen
    // 3 wide that still counts as thin and may be dotted.
    p.setWidthF(m_drawWidth * m_penScale);
    // Thick lines get round ends so that the chart's short segments join smoothly.
    p.setCapStyle(m_drawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setJoinStyle(Qt::RoundJoin);
    // Dotted means every other pixel, as the chart grids expect; wider pens are always solid.
    if (m_lineStyle == LineStyle::Dotted && m_drawWidth == 1) {
        // Dash lengths count in pen widths, and any other cap would lengthen each dash and close
        // the gaps.
        p.setCapStyle(Qt::FlatCap);
        p.setDashPattern({1.0, 1.0});
    }
    return p;
}

QImage& PictureArea::canvas() const
{
    const QSize size = innerSize();
    // Drawn at the screen's own pixels, so that a scaled screen shows sharp lines and text.
    const qreal ratio = devicePixelRatioF();
    // A 200 by 100 area at ratio 1.5 holds 300 by 150 pixels, so the comparison is made in
    // device-independent units.
    if (QSizeF(size) != m_image.deviceIndependentSize() || ratio != m_image.devicePixelRatio()) {
        // Keep what is drawn; new area shows the background until the next drawing.
        QImage resized(size * ratio, QImage::Format_RGB32);
        resized.setDevicePixelRatio(ratio);
        resized.fill(m_backColor);
        // The temporary painter ends with this statement, before the image is handed over.
        // Shrinking cuts off what lies to the right and below.
        QPainter(&resized).drawImage(0, 0, m_image);
        m_image = resized;
    }
    return m_image;
}

PictureArea::Batch::Batch(PictureArea& picture) : m_picture(picture)
{
    if (!picture.m_batch) {
        picture.m_batch = std::make_unique<QPainter>(&picture.canvas());
        m_opened = true;
    }
}

PictureArea::Batch::~Batch()
{
    // Only the Batch that opened the painter closes it, so an inner one leaves the outer one's
    // painter running.
    if (m_opened)
        m_picture.m_batch.reset();
}

// The callable can run twice, so it must not use up what it captures. It also sets its own pen and
// brush, since a batch painter keeps those of the previous call.
template <typename Paint> void PictureArea::paint(Paint&& paintWith)
{
    if (m_batch) {
        paintWith(*m_batch);
    } else {
        QPainter painter(&canvas());
        paintWith(painter);
    }
    if (m_recorder)
        paintWith(*m_recorder);
    update();
}

void PictureArea::startRecording(QPicture& picture)
{
    // The picture must outlive the recording, because this painter writes to it until
    // stopRecording().
    m_recorder = std::make_unique<QPainter>(&picture);
}

void PictureArea::stopRecording()
{
    m_recorder.reset();
}

const QImage& PictureArea::image() const
{
    // During a batch the image is returned as it stands, since canvas() could replace it under the
    // open painter.
    return m_batch ? m_image : canvas();
}

void PictureArea::clear()
{
    paint([this](QPainter& painter) {
        // Read in here, after paint() has called canvas(), so that the size is current.
        painter.fillRect(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), m_backColor);
    });
}

void PictureArea::drawLine(QPointF from, QPointF to, const QColor& colour)
{
    paint([&](QPainter& painter) {
        painter.setPen(pen(colour));
        painter.drawLine(from, to);
    });
}

void PictureArea::drawRectangle(QPointF corner1, QPointF corner2)
{
    paint([&](QPainter& painter) {
        QPen p = pen(m_foreColor);
        // Overrides the round joins of pen() to keep the corners sharp.
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::MiterJoin);
        painter.setPen(p);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(corner1, corner2).normalized());
    });
}

void PictureArea::setPoint(QPointF at)
{
    const qreal w = m_drawWidth * m_penScale;
    const QPointF centre = m_penScale == 1.0 ? QPointF(at.toPoint()) : at;
    // At the design scale the dot keeps its whole-pixel offset (half the width rounded down).
    const int wholeHalf = m_drawWidth / 2;
    // Width 3 at scale 1 and x 10.4 rounds to 10 and fills 9 to 12; at scale 2 it is 6 wide and
    // fills 7.4 to 13.4.
    const qreal half = m_penScale == 1.0 ? wholeHalf : w / 2;
    paint(
        [&](QPainter& painter) { painter.fillRect(QRectF(centre.x() - half, centre.y() - half, w, w), m_foreColor); });
}

qreal PictureArea::textWidth(const QString& text) const
{
    return QFontMetricsF(font()).horizontalAdvance(text);
}

qreal PictureArea::textHeight() const
{
    return QFontMetricsF(font()).height();
}

void PictureArea::fillRectangle(const QRectF& box, const QColor& colour)
{
    paint([&](QPainter& painter) { painter.fillRect(box, colour); });
}

void PictureArea::printText(QPointF topLeft, const QString& text)
{
    paint([&](QPainter& painter) {
        painter.setFont(font());
        painter.setPen(m_foreColor);
        // drawText() expects the baseline, so the ascent is added to the top.
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font()).ascent()), text);
    });
}

void PictureArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), canvas());
}

} // namespace tw
