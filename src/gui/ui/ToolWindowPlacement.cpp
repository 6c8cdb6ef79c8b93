#include "gui/ui/ToolWindowPlacement.h"

#include "gui/ui/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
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

bool coversTitleBar(const QRect& frame, const QRect& window, int titleHeight)
{
    return frame.intersects(titleBar(window, titleHeight));
}

// The highest window whose title bar the frame covers, the main window's included, if any.
const QRect* highestCoveredTitleBar(const QRect& frame, const ToolPlacement& p)
{
    const QRect* highest = coversTitleBar(frame, p.mainFrame, p.titleHeight) ? &p.mainFrame : nullptr;
    for (const QRect& open : p.openFrames)
        if (coversTitleBar(frame, open, p.titleHeight) && (!highest || open.top() < highest->top()))
            highest = &open;
    return highest;
}

// The frame and, each a title bar's height below and right of the highest title bar the last one covers,
// the frames cascaded from it, shortened where the screen ends but to no less than half its height.
std::vector<QRect> cascade(const QRect& asked, const ToolPlacement& p)
{
    std::vector<QRect> frames{asked};
    for (size_t step = 0; step <= p.openFrames.size(); ++step) {
        const QRect& frame = frames.back();
        const QRect* covered = highestCoveredTitleBar(frame, p);
        if (!covered)
            break;
        const int top = covered->top() + p.titleHeight;
        const int height = std::min(frame.height(), p.available.bottom() + 1 - top);
        if (height < std::max(asked.height() / 2, 2 * p.titleHeight))
            break;
        const QPoint at =
            inside(QPoint(covered->left() + p.titleHeight, top), QSize(frame.width(), height), p.available);
        frames.emplace_back(QPoint(at.x(), top), QSize(frame.width(), height));
    }
    return frames;
}

// Lower is better: the main window's title bar covered, then how many of the tool windows', then the
// height given up, then how much of the main window and of the open ones the frame covers.
using Cost = std::tuple<bool, int, int, qint64, qint64>;
Cost costOf(const QRect& frame, int askedHeight, const ToolPlacement& p)
{
    int titleBars = 0;
    qint64 open = 0;
    for (const QRect& other : p.openFrames) {
        titleBars += coversTitleBar(frame, other, p.titleHeight) ? 1 : 0;
        open += areaOf(frame.intersected(other));
    }
    return {coversTitleBar(frame, p.mainFrame, p.titleHeight), titleBars, askedHeight - frame.height(),
            areaOf(frame.intersected(p.mainFrame)), open};
}

// The cheapest of the frames.
QRect cheapest(const std::vector<QRect>& frames, int askedHeight, const ToolPlacement& p)
{
    return *std::min_element(frames.begin(), frames.end(), [&](const QRect& a, const QRect& b) {
        return costOf(a, askedHeight, p) < costOf(b, askedHeight, p);
    });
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
    std::vector<QRect> frames;
    for (const QPoint& candidate : candidates)
        for (const QRect& frame : cascade(QRect(inside(candidate, size, screen), size), p))
            frames.push_back(frame);
    return cheapest(frames, size.height(), p);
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
        // Where the user left it, even over the main window; only another window's title bar moves it.
        ToolPlacement again = p;
        again.available = availableAreaHolding(left->frame);
        again.mainFrame = QRect();
        frame = cheapest(cascade(left->frame, again), left->frame.height(), again);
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

bool moveIfRoom(QWidget& window, QPoint offset, const QRect& available)
{
    if (!available.contains(window.frameGeometry().translated(offset)))
        return false;
    window.move(window.pos() + offset);
    return true;
}

} // namespace tw
