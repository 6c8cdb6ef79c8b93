/*
 * Keeps each control's design geometry in twips as dynamic properties of the widget and converts
 * it to pixels. The place functions store the values and show the widget at scale 1; the reading
 * functions return the same values for a later scaling, so rounding never accumulates. A widget
 * without a stored rectangle reads back as a null one, which callers take as "not placed".
 */
#include "ui/Twips.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

const char* const DesignRectProperty = "twDesignRect";
const char* const DesignLineProperty = "twDesignLine";
const char* const DesignLineWidthProperty = "twDesignLineWidth";
const char* const FixedHeightProperty = "twFixedDesignHeight";

int toPixels(double twips, float scale)
{
    return static_cast<int>(std::lround(twips * scale / TwipsPerPixelAtDesign));
}

} // namespace

QRect scaledPixels(QRect twips, float sx, float sy)
{
    // Position and size are rounded separately, so edges can differ by a pixel: left 1.4 and width
    // 1.4 become 1 and 1, ending at 2, although 2.8 would round to 3.
    return QRect(toPixels(twips.x(), sx), toPixels(twips.y(), sy), toPixels(twips.width(), sx),
                 toPixels(twips.height(), sy));
}

QRect linePixels(QLine twips, int penWidthPixels, float sx, float sy)
{
    // Whether a line is straight is decided on these rounded pixels, so a slightly slanted line
    // whose ends round to one x counts as vertical.
    const int x1 = toPixels(twips.x1(), sx), x2 = toPixels(twips.x2(), sx);
    const int y1 = toPixels(twips.y1(), sy), y2 = toPixels(twips.y2(), sy);
    const int pen = std::max(1, penWidthPixels);
    // A horizontal or vertical line is a thin strip; its pen is centred on the line, never above 0.
    const int left = std::max(0, std::min(x1, x2) - (x1 == x2 ? pen / 2 : 0));
    // A horizontal line at y 10 with pen 3 gets top 9 and height 3, covering rows 9 to 11.
    const int top = std::max(0, std::min(y1, y2) - (y1 == y2 ? pen / 2 : 0));
    const int width = x1 == x2 ? pen : std::abs(x2 - x1);
    const int height = y1 == y2 ? pen : std::abs(y2 - y1);
    return QRect(left, top, width, height);
}

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    widget->setProperty(DesignRectProperty, twips);
    widget->setGeometry(scaledPixels(twips, 1.0f, 1.0f));
}

void placeLineTwips(QWidget* widget, QLine ends, int penWidthPixels)
{
    widget->setProperty(DesignLineProperty, ends);
    widget->setProperty(DesignLineWidthProperty, penWidthPixels);
    widget->setGeometry(linePixels(ends, penWidthPixels, 1.0f, 1.0f));
}

QRect designRect(const QWidget* widget)
{
    return widget->property(DesignRectProperty).toRect();
}

void setFixedDesignHeight(QWidget* widget)
{
    widget->setProperty(FixedHeightProperty, true);
}

bool hasFixedDesignHeight(const QWidget* widget)
{
    return widget->property(FixedHeightProperty).toBool();
}

bool hasDesignLine(const QWidget* widget)
{
    // Tests that the property exists, not its value, so a line of zero length still counts.
    return widget->property(DesignLineProperty).isValid();
}

QLine designLine(const QWidget* widget)
{
    return widget->property(DesignLineProperty).toLine();
}

int designLineWidth(const QWidget* widget)
{
    return widget->property(DesignLineWidthProperty).toInt();
}

} // namespace tw
