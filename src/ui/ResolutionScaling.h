// Scaling the main window from its 1280 x 1024 design screen to the real one. The factors are a pure
// function of the screen size (with the refusal of screens under 800 pixels as a typed result); the
// apply step moves, resizes and re-fonts every control from its design geometry and centres the window.
#pragma once

#include "platform/Dialogs.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class QMainWindow;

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

ResolutionDecision computeResolutionScale(int16_t screenWidth, int16_t screenHeight);

// Scales every control and the client area by the factors, sets Arial at size x font factor, and
// centres the window on a screen of the given pixel size.
void applyResolutionScale(FormControls& controls, const ResolutionScale& scale, QSize screenPixels);

// The whole start-up step: nothing when the window is minimised; the refusal message and ProgramEnd
// for a screen under 800 pixels wide; otherwise the scaling. Returns the factors to keep for the charts.
ResolutionScale ResizeForResolution(FormControls& controls, const Platform& platform, Dialogs& dialogs);

} // namespace tw
