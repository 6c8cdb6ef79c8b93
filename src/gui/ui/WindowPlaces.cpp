/*
 * Stores window geometry in an ini file as windows are hidden and reads it back on request. keep
 * installs this object as an event filter; a hide event then leads to remember, which writes under
 * the window's object name, and fittingPlace reads the same keys. Each read and write opens the
 * file through its own QSettings, so no place is held in memory between calls.
 */
#include "gui/ui/WindowPlaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace tw {

namespace {

const QString FrameKey = QStringLiteral("/frame");
const QString SizeKey = QStringLiteral("/size");
const QString MaximisedKey = QStringLiteral("/maximised");

// Each screen is tested alone, so a frame spread over two adjoining screens fails, as does one
// reaching under a taskbar.
bool liesOnOneScreen(const QRect& frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&frame](const QScreen* screen) { return screen->availableGeometry().contains(frame); });
}

} // namespace

WindowPlaces::WindowPlaces(const QString& iniPath, QWidget& mainWindow) : QObject(&mainWindow), m_path(iniPath) {}

WindowPlaces* WindowPlaces::of(const QWidget& mainWindow)
{
    return mainWindow.findChild<WindowPlaces*>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<WindowPlaces::Place> WindowPlaces::fittingPlace(const QString& name) const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    const QRect frame = settings.value(name + FrameKey).toRect();
    const QSize size = settings.value(name + SizeKey).toSize();
    // A name never saved yields a null rectangle and size, which are not valid, so a first run
    // ends here.
    if (!frame.isValid() || !size.isValid() || !liesOnOneScreen(frame))
        return std::nullopt;
    return Place{frame, size, settings.value(name + MaximisedKey).toBool()};
}

void WindowPlaces::restoreMainWindow(QWidget& window)
{
    if (const std::optional<Place> place = fittingPlace(window.objectName())) {
        // resize takes the client size and move the frame's corner, which is why both are stored.
        window.resize(place->size);
        window.move(place->frame.topLeft());
        if (place->maximised)
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
    keep(window);
}

void WindowPlaces::keep(QWidget& window)
{
    window.installEventFilter(this);
    // The QPointer turns null when its window is destroyed, which lets eventFilter pass over it.
    m_kept.emplace_back(&window);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    remember(*static_cast<QWidget*>(watched));
    // The program ends with its main window: the tool windows still open go with it unhidden.
    if (watched == parent())
        for (const QPointer<QWidget>& window : m_kept)
            if (window && window != watched && window->isVisible())
                remember(*window);
    return QObject::eventFilter(watched, event);
}

void WindowPlaces::remember(const QWidget& window) const
{
    // Nameless windows would all share the same keys and overwrite one another.
    if (window.isMinimized() || window.objectName().isEmpty())
        return;
    QSettings settings(m_path, QSettings::IniFormat);
    const QString name = window.objectName();
    // A maximised window keeps the place it had before, to come back to when it is restored.
    settings.setValue(name + MaximisedKey, window.isMaximized());
    if (window.isMaximized())
        return;
    settings.setValue(name + FrameKey, window.frameGeometry());
    settings.setValue(name + SizeKey, window.size());
}

} // namespace tw
