#include "gui/ui/ResolutionScaling.h"

#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/ControlStyle.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/ScaledArea.h"
#include "gui/ui/Twips.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

namespace {

constexpr double DesignWidth = 1280.0;
constexpr double DesignHeight = 1024.0;
constexpr int MinimumWidth = 800;
constexpr int SpecialWidth = 1024;
constexpr double SpecialWidthBoost = 1.2;
// The value text at its design size (10 pixels at 96 dots per inch) is the smallest that reads well.
constexpr double ReadablePointSize = BaseFontPointSize;
// A change of the bars' font below this is not worth a new layout.
constexpr double BarFontTolerance = 0.1;
const char* const DesignPointSizeProperty = "twDesignPointSize";

int16_t toInt16(double value)
{
    return static_cast<int16_t>(std::clamp<double>(std::lround(value), 0, std::numeric_limits<int16_t>::max()));
}

double designPointSize(QWidget* widget)
{
    const QVariant stored = widget->property(DesignPointSizeProperty);
    if (stored.isValid())
        return stored.toDouble();
    const double size = widget->font().pointSizeF();
    widget->setProperty(DesignPointSizeProperty, size);
    return size;
}

void scaleFont(QWidget* widget, float factor)
{
    QFont font = widget->font();
    font.setFamily(ControlFontFamily);
    font.setPointSizeF(designPointSize(widget) * factor);
    // Setting an unchanged font still reaches every child; at the design size nothing changes.
    if (font != widget->font())
        widget->setFont(font);
}

void scaleControl(QWidget* widget, const ResolutionScale& scale)
{
    // The others inherit the client area's font, scaled once.
    if (widget->testAttribute(Qt::WA_SetFont))
        scaleFont(widget, scale.font);
    if (hasDesignLine(widget)) {
        widget->setGeometry(linePixels(designLine(widget), designLineWidth(widget), scale.x, scale.y));
        return;
    }
    QRect target = scaledPixels(designRect(widget), scale.x, scale.y);
    auto* combo = qobject_cast<QComboBox*>(widget);
    // A drop-down's height follows its font, but never past its design height scaled: the frame
    // around it is only that high, and a style's fixed margins do not shrink with the font.
    if (combo && !hasFixedDesignHeight(combo))
        target.setHeight(std::min(target.height(), combo->sizeHint().height()));
    widget->setGeometry(target);
}

} // namespace

ResolutionDecision computeResolutionScale(int16_t screenWidth, int16_t screenHeight, double pixelRatio)
{
    ResolutionDecision decision;
    if (screenWidth < MinimumWidth) {
        decision.refusalText = ScreenTooSmallMessage;
        decision.refusalIcon = MessageIcon::Information;
        return decision;
    }
    const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    const int16_t width = toInt16(screenWidth / ratio);
    const int16_t height = toInt16(screenHeight / ratio);
    const double boost = width == SpecialWidth ? SpecialWidthBoost : 1.0;
    ResolutionScale scale;
    scale.x = static_cast<float>(width / DesignWidth * boost);
    scale.y = static_cast<float>(height / DesignHeight * boost);
    const float sum = scale.x + scale.y;
    scale.font = sum / 2.0f;
    decision.scale = scale;
    return decision;
}

ResolutionScale uniformScale(const ResolutionScale& scale)
{
    const float factor = std::min(scale.x, scale.y);
    return {factor, factor, factor};
}

QSize scaledClientSize(float factor)
{
    return scaledPixels(QRect(0, 0, ClientWidthTwips, ClientHeightTwips), factor, factor).size();
}

ResolutionScale scaleForClientArea(QSize area)
{
    const double wide = area.width() * TwipsPerPixelAtDesign / ClientWidthTwips;
    const double high = area.height() * TwipsPerPixelAtDesign / ClientHeightTwips;
    return uniformScale({static_cast<float>(wide), static_cast<float>(high), 0.0f});
}

float smallestReadableFactor()
{
    return static_cast<float>(ReadablePointSize / BaseFontPointSize);
}

void scaleWindowBars(QMainWindow& window, float factor)
{
    const double size = BaseFontPointSize * factor;
    QList<QWidget*> bars{window.menuBar(), window.statusBar()};
    // Menus are windows of their own and inherit no font.
    for (QMenu* menu : window.findChildren<QMenu*>())
        bars.push_back(menu);
    for (QWidget* bar : bars) {
        QFont font = bar->font();
        if (font.family() == ControlFontFamily && std::abs(font.pointSizeF() - size) < BarFontTolerance)
            continue;
        font.setFamily(ControlFontFamily);
        font.setPointSizeF(size);
        bar->setFont(font);
    }
}

void scaleDesignArea(QWidget* client, const ResolutionScale& scale)
{
    scaleFont(client, scale.font);
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        if (hasDesignLine(widget) || !designRect(widget).isNull())
            scaleControl(widget, scale);
    }
    client->resize(scaledPixels(QRect(0, 0, ClientWidthTwips, ClientHeightTwips), scale.x, scale.y).size());
}

ResolutionScale ResizeForResolution(FormControls& controls, const Platform& platform, Dialogs& dialogs)
{
    QMainWindow& window = *controls.window;
    if (window.isMinimized())
        return ResolutionScale{};
    const QSize screen = platform.screenSizePixels();
    const double ratio = platform.screenPixelRatio();
    const ResolutionDecision decision =
        computeResolutionScale(toInt16(screen.width() * ratio), toInt16(screen.height() * ratio), ratio);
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
