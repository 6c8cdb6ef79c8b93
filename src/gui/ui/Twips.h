// Design geometry in twips. Every control of the window remembers the rectangle it was designed at
// (relative to its container), so the resolution scaling works from the design numbers instead of from
// already rounded pixels.
#pragma once

#include <QLine>
#include <QRect>

class QWidget;

namespace tw {

constexpr double TwipsPerPixelAtDesign = 15.0;

// Places the widget at its design rectangle (twips) and remembers it.
void placeTwips(QWidget* widget, int left, int top, int width, int height);
// Same for a line element: its two ends in twips; the widget covers the line with the given pixel width.
void placeLineTwips(QWidget* widget, QLine ends, int penWidthPixels);

// The design rectangle of a control placed by placeTwips, or an empty one for any other widget.
QRect designRect(const QWidget* widget);
// A drop-down whose design height is kept (and scaled) instead of following its font.
void setFixedDesignHeight(QWidget* widget);
bool hasFixedDesignHeight(const QWidget* widget);
bool hasDesignLine(const QWidget* widget);
QLine designLine(const QWidget* widget);
int designLineWidth(const QWidget* widget);

// The pixel rectangle of a twips rectangle under the scale factors (1.0 at design).
QRect scaledPixels(QRect twips, float sx, float sy);
// The pixel rectangle that a line of the given ends and pen width covers.
QRect linePixels(QLine twips, int penWidthPixels, float sx, float sy);

} // namespace tw
