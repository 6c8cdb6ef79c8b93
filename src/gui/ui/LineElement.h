// A line shown above a PictureArea's drawing (the speed chart's top-speed line, MaxSpeed): a child widget
// that covers the picture's inner area, lets mouse events through and paints only its line, so moving it
// never touches the drawing underneath. Coordinates are the picture's pixels and may be fractional.
#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

namespace tw {

class PictureArea;

class LineElement : public QWidget
{
    Q_OBJECT
public:
    explicit LineElement(PictureArea* picture);

    void setLine(QLineF line);
    QLineF line() const { return m_line; }
    void setColor(const QColor& colour);
    QColor color() const { return m_color; }
    void setLineWidth(int pixels);
    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followPicture();

    PictureArea* m_picture;
    QLineF m_line;
    QColor m_color{255, 0, 0};
    int m_width = 3;
};

} // namespace tw
