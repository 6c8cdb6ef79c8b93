// Scaling the main window from its 1280 x 1024 design screen to the real one, and then to whatever size
// the user gives the window. The screen's factors are a pure function of its size (with the refusal of
// screens under 800 physical pixels as a typed result); the window keeps the design's proportions with
// one factor for both directions, and every control is moved, resized and re-fonted from its design
// geometry, never from already rounded pixels.
#pragma once

#include "core/platform/Dialogs.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QMainWindow;
class QWidget;

namespace tw {

class Dialogs;
class Platform;
struct FormControls;

// ResolutionScaleX, ResolutionScaleY and the font factor; all 0 when the window was minimised.
struct ResolutionScale
{
    float x = 0.0f;
    float y = 0.0f;
    float font = 0.0f;
};

inline const QString ScreenTooSmallMessage =
    QStringLiteral("Tunewright does not support screen resolutions less than 800x600.  You should increase your "
                   "screen resolution if possible.");

struct ResolutionDecision
{
    std::optional<ResolutionScale> scale; // nothing: the screen is refused
    QString refusalText;
    MessageIcon refusalIcon = MessageIcon::Information;
};

// The screen's factors from its size in physical pixels; pixelRatio device pixels make one
// device-independent pixel, and the factors are those of the device-independent size.
ResolutionDecision computeResolutionScale(int16_t screenWidth, int16_t screenHeight, double pixelRatio = 1.0);

// The one factor of a window: the smaller of the two, so that nothing is squashed.
ResolutionScale uniformScale(const ResolutionScale& scale);
// The uniform factor at which the design fits a client area of this size (the rest is margin).
ResolutionScale scaleForClientArea(QSize area);
// The client area's size at a uniform factor.
QSize scaledClientSize(float factor);

// The smallest factor the main window is laid out at: below it the value text would be smaller than
// the design's own size, and the window scrolls instead of shrinking further.
float smallestReadableFactor();
// Gives the window's menu bar, its menus and its status bar the controls' font at this factor, so that
// the whole window reads at one size. A change too small to see is left out, so that the bars' height
// (which the factor depends on) cannot make the window's layout go back and forth.
void scaleWindowBars(QMainWindow& window, float factor);

// Scales every control of the design area and the area itself by the factors and sets Arial at each
// control's design size x font factor. Repeating it with other factors starts again from the design.
void scaleDesignArea(QWidget* client, const ResolutionScale& scale);

// The start-up step: nothing when the window is minimised; the refusal message and ProgramEnd for a
// screen under 800 physical pixels wide; otherwise the window at the design size scaled for the screen,
// but never below the smallest readable factor, no larger than the screen's available area (the
// design scrolls inside it where it does not fit) and centred. Returns the factors it laid the window out with.
ResolutionScale ResizeForResolution(FormControls& controls, const Platform& platform, Dialogs& dialogs);

} // namespace tw
