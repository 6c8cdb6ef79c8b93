#include "gui/ui/ToolWindowPlacement.h"

#include "gui/ui/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace tw {

namespace {

// The nearest position at which a frame of that size lies inside the area (its top left corner when larger).
QPoint inside(QPoint at, QSize size, const QRect& area)
{
    return {std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

qint64 areaOf(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

QRect titleBar(const QRect& frame, int titleHeight)
{
    return {frame.topLeft(), QSize(frame.width(), titleHeight)};
}

// The main window's title bar or that of an open tool window, when the frame covers it.
std::optional<QRect> coveredTitleBar(const QRect& frame, const ToolPlacement& p)
{
    if (frame.intersects(titleBar(p.mainFrame, p.titleHeight)))
        return p.mainFrame;
    for (const QRect& open : p.openFrames)
        if (frame.intersects(titleBar(open, p.titleHeight)))
            return open;
    return std::nullopt;
}

// Cascades the frame a title bar's height below and right of each window whose title bar it covers,
// shortened where the screen ends; left where it is when there is no room below.
QRect belowTitleBars(QRect frame, const ToolPlacement& p)
{
    for (size_t step = 0; step <= p.openFrames.size() + 1; ++step) {
        const std::optional<QRect> open = coveredTitleBar(frame, p);
        if (!open)
            break;
        const int top = open->top() + p.titleHeight;
        const int height = std::min(frame.height(), p.available.bottom() + 1 - top);
        if (height < 2 * p.titleHeight)
            break;
        const QPoint at = inside(QPoint(open->left() + p.titleHeight, top), QSize(frame.width(), height), p.available);
        frame = QRect(QPoint(at.x(), top), QSize(frame.width(), height));
    }
    return frame;
}

// Lower is better: a covered title bar first, then how much of the main window, then of the open ones.
std::tuple<bool, qint64, qint64> costOf(const QRect& frame, const ToolPlacement& p)
{
    qint64 open = 0;
    for (const QRect& other : p.openFrames)
        open += areaOf(frame.intersected(other));
    return {coveredTitleBar(frame, p).has_value(), areaOf(frame.intersected(p.mainFrame)), open};
}

QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

std::vector<QRect> openToolFrames(const QWidget& mainWindow, const QWidget& tool)
{
    std::vector<QRect> frames;
    for (const QWidget* child : mainWindow.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child != &tool && child->isWindow() && child->isVisible())
            frames.push_back(child->frameGeometry());
    return frames;
}

QRect availableAreaHolding(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame))
            return screen->availableGeometry();
    return frame;
}

} // namespace

QRect toolWindowFrame(const ToolPlacement& p)
{
    const QSize size = p.frameSize.boundedTo(p.available.size());
    const QRect main = p.mainFrame;
    const QRect& screen = p.available;
    // Beside the main window, right, left, below and above, then the corners of the screen.
    const QPoint candidates[] = {
        {main.right() + 1, main.top()},
        {main.left() - size.width(), main.top()},
        {main.left(), main.bottom() + 1},
        {main.left(), main.top() - size.height()},
        {screen.right() + 1 - size.width(), screen.top()},
        {screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()},
        screen.topLeft(),
        {screen.left(), screen.bottom() + 1 - size.height()},
    };
    QRect best;
    std::tuple<bool, qint64, qint64> bestCost{true, std::numeric_limits<qint64>::max(), 0};
    for (const QPoint& candidate : candidates) {
        const QRect frame = belowTitleBars(QRect(inside(candidate, size, screen), size), p);
        const auto cost = costOf(frame, p);
        if (cost < bestCost) {
            bestCost = cost;
            best = frame;
        }
    }
    return best;
}

void placeToolWindow(QWidget& tool, const QWidget& mainWindow)
{
    // A tool or dialog type would keep it above other windows; it is a window of the program like any other.
    if (tool.windowType() != Qt::Window)
        tool.setWindowFlags(Qt::Window);
    // Until shown, a window's own frame is unknown: the main window's is the best guess.
    const QMargins margins = frameMargins(mainWindow);
    const QScreen* screen = mainWindow.screen();

    ToolPlacement p;
    p.mainFrame = mainWindow.frameGeometry();
    p.available = screen ? screen->availableGeometry() : p.mainFrame;
    p.openFrames = openToolFrames(mainWindow, tool);
    p.titleHeight = margins.top() > 0 ? margins.top() : tool.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize asked = tool.testAttribute(Qt::WA_Resized) ? tool.size() : tool.sizeHint();
    p.frameSize = asked.grownBy(margins);

    WindowPlaces* places = WindowPlaces::of(mainWindow);
    QRect frame;
    QSize around = p.frameSize - asked;
    if (const auto left = places ? places->fittingPlace(tool.objectName()) : std::nullopt) {
        p.available = availableAreaHolding(left->frame);
        frame = belowTitleBars(left->frame, p);
        around = left->frame.size() - left->size;
    } else {
        frame = toolWindowFrame(p);
    }
    // The client rectangle, not the frame's position: a window already created but not yet shown would
    // take a frame position as its client's.
    tool.setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), frame.size() - around));
    if (places)
        places->keep(tool);
}

} // namespace tw
