#include "gui/ui/WindowSizing.h"

#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/ScaledArea.h"

#include <QLayout>
#include <QMainWindow>

#include <algorithm>

namespace tw {

namespace {

// Below half the design size the captions are too small to read; a smaller screen still gets its own size.
constexpr float SmallestFactor = 0.5f;

} // namespace

ResolutionScale ResizeForResolution(FormControls& controls, const Platform& platform, Dialogs& dialogs)
{
    QMainWindow& window = *controls.window;
    if (window.isMinimized())
        return ResolutionScale{};
    const QSize screen = platform.screenSizePixels();
    const double ratio = platform.screenPixelRatio();
    const ResolutionDecision decision = computeResolutionScale(screenPixelCount(screen.width() * ratio),
                                                               screenPixelCount(screen.height() * ratio), ratio);
    if (!decision.scale) {
        dialogs.message(decision.refusalText, decision.refusalIcon);
        throw ProgramEnd{1};
    }

    // What the window needs around its client area: menu bar and status bar, and the frame once known.
    ScaledArea& area = *controls.scaledArea;
    area.setFixedSize(scaledClientSize(1.0f));
    window.adjustSize();
    const QSize around = window.size() - area.size();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QRect available = platform.availableScreenArea();

    ResolutionScale scale = uniformScale(*decision.scale);
    const ResolutionScale fitting = scaleForClientArea(available.size() - around - frame);
    if (fitting.x < scale.x)
        scale = fitting;
    area.setMinimumSize(scaledClientSize(std::min(SmallestFactor, scale.x)));
    area.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The window's own limits follow the area's only once its layout has seen them.
    window.layout()->activate();
    area.resize(scaledClientSize(scale.x));
    area.applyScale(scale);
    window.resize(area.size() + around);

    QRect outside(QPoint(), window.size() + frame);
    outside.moveCenter(available.center());
    window.move(outside.topLeft());
    return scale;
}

} // namespace tw
