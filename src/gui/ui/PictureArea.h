// A drawing surface for the charts: pixel coordinates with the origin at the top left of the inner area,
// and a persistent image the size of that area that every drawing call paints into. paintEvent only
// shows the image, so the drawing survives being covered and uncovered until the next clear.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <QPointF>
#include <memory>

namespace tw {

class PictureArea : public QFrame
{
    Q_OBJECT
public:
    enum class LineStyle { Solid, Dotted };

    explicit PictureArea(QWidget* parent = nullptr);

    void setBackColor(const QColor& colour) { m_backColor = colour; }
    QColor backColor() const { return m_backColor; }
    // The colour of outlines, single points and text.
    void setForeColor(const QColor& colour) { m_foreColor = colour; }
    QColor foreColor() const { return m_foreColor; }
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }
    // Draw widths are design pixels; the chart's scale factor makes them this many times as wide.
    void setPenScale(qreal factor) { m_penScale = factor > 0 ? factor : 1.0; }
    int drawWidth() const { return m_drawWidth; }
    void setLineStyle(LineStyle style) { m_lineStyle = style; }
    LineStyle lineStyle() const { return m_lineStyle; }

    // Keeps one painter open on the image while a whole chart is drawn; without it every primitive
    // opens its own. Nesting is allowed.
    class Batch
    {
    public:
        explicit Batch(PictureArea& picture);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PictureArea& m_picture;
        bool m_opened = false;
    };

    // Fills the whole image with the background colour.
    void clear();
    void drawLine(QPointF from, QPointF to, const QColor& colour);
    void drawLine(QPointF from, QPointF to) { drawLine(from, to, m_foreColor); }
    // Outline of the rectangle with these two corners, in the drawing colour.
    void drawRectangle(QPointF corner1, QPointF corner2);
    // A dot as wide as the current draw width, in the drawing colour.
    void setPoint(QPointF at);
    qreal textWidth(const QString& text) const;
    // The height of a line of text in the picture's font.
    qreal textHeight() const;
    void fillRectangle(const QRectF& box, const QColor& colour);
    // Prints text with its left edge and its top at the position, in the drawing colour.
    void printText(QPointF topLeft, const QString& text);

    // While recording, every drawing call is also painted into picture, as vectors: for print and PDF.
    void startRecording(QPicture& picture);
    void stopRecording();

    int innerWidth() const { return innerSize().width(); }
    int innerHeight() const { return innerSize().height(); }
    const QImage& image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPen pen(const QColor& colour) const;
    QSize innerSize() const { return contentsRect().size().expandedTo(QSize(1, 1)); }
    // A hidden widget gets its resize event only when shown, so the image follows the size on use.
    QImage& canvas() const;
    template <typename Paint> void paint(Paint&& paintWith);

    mutable QImage m_image;
    std::unique_ptr<QPainter> m_batch;
    std::unique_ptr<QPainter> m_recorder;
    QColor m_backColor{255, 255, 255};
    QColor m_foreColor{0, 0, 0};
    int m_drawWidth = 1;
    qreal m_penScale = 1.0;
    LineStyle m_lineStyle = LineStyle::Solid;
};

} // namespace tw
