#include "gui/ui/WindowSizing.h"

#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/ScaledArea.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>

namespace tw {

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

    // What the window needs around its client area: the menu bar and the status bar, which follow the
    // factor, and the frame once known.
    ScaledArea& area = *controls.scaledArea;
    // Until the window is shown its frame is unknown; a style's title bar is as tall as most.
    QSize frame = window.frameGeometry().size() - window.size();
    if (frame.isNull()) {
        const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        frame = QSize(2 * border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    }
    const QRect available = platform.availableScreenArea();
    const auto barsHeight = [&window] {
        return QSize(0, window.menuBar()->sizeHint().height() + window.statusBar()->sizeHint().height());
    };

    ResolutionScale scale = uniformScale(*decision.scale);
    // Measured with the bars at the screen's factor: no shorter than at any smaller one.
    scaleWindowBars(window, scale.x);
    const ResolutionScale fitting = scaleForClientArea(available.size() - barsHeight() - frame);
    if (fitting.x < scale.x)
        scale = fitting;
    const float smallest = smallestReadableFactor();
    if (scale.x < smallest)
        scale = {smallest, smallest, smallest};
    area.setSmallestFactor(smallest);
    area.resize(scaledClientSize(scale.x));
    area.applyScale(scale);
    window.resize((area.size() + barsHeight()).boundedTo(available.size() - frame));

    QRect outside(QPoint(), window.size() + frame);
    outside.moveCenter(available.center());
    window.move(outside.topLeft());
    return scale;
}

} // namespace tw
