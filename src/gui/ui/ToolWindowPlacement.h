// Where a tool window of the main window opens: as a normal window of the program, fully on the screen
// that holds the main window, beside the main window where there is room and otherwise where it covers
// least of it, never larger than that screen's available area, and clear of the title bars of the tool
// windows already open. Where the window was when last closed wins when it still fits the screens.
// toolWindowFrame is the rule on plain rectangles; placeToolWindow applies it to a window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace tw {

struct ToolPlacement
{
    QSize frameSize;               // the size the window asks for, frame included
    QRect mainFrame;               // the main window, frame included
    QRect available;               // the available area of the main window's screen
    std::vector<QRect> openFrames; // the tool windows already open, frames included
    int titleHeight = 0;           // of a window's title bar
};

// The frame the tool window gets: inside the available area, no larger than it, and covering no open
// window's title bar where it can help it (shorter, when that is the only way to stay clear).
QRect toolWindowFrame(const ToolPlacement& placement);

// Places and sizes the tool window before it is first shown: the size it was given (or its size hint)
// bounded by the screen, at the frame above or where the user last left it, and remembers where it is
// left when it closes (WindowPlaces of the main window). Makes it a normal, resizable window of the program.
void placeToolWindow(QWidget& tool, const QWidget& mainWindow);

// Moves the window by the offset when its frame then still lies inside the available area; otherwise
// leaves it where it is and returns false.
bool moveIfRoom(QWidget& window, QPoint offset, const QRect& available);

} // namespace tw
