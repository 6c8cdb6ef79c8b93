// Where the main window and each tool window were left, remembered between runs in a small ini file of
// their own beside the program's settings file (which keeps its format). A window comes back at its old
// size and place only when that lies wholly on one of the screens now attached; otherwise it is placed
// afresh. The main window keeps the one WindowPlaces; tool windows find it through it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace tw {

inline const QString WindowPlacesFileName = QStringLiteral("Tunewright Windows.ini");

class WindowPlaces : public QObject
{
    Q_OBJECT
public:
    // mainWindow owns it; the file is written each time a kept window is hidden or closed.
    WindowPlaces(const QString& iniPath, QWidget& mainWindow);

    // The main window's WindowPlaces, if it has one.
    static WindowPlaces* of(const QWidget& mainWindow);

    struct Place
    {
        QRect frame; // with the window frame
        QSize size;  // without it
        bool maximised = false;
    };
    // Where the window of this object name was left, when its frame still lies on one screen.
    std::optional<Place> fittingPlace(const QString& name) const;
    // Puts the main window (not yet shown) where it was left, maximised if it was, when that still
    // fits; keeps it from then on.
    void restoreMainWindow(QWidget& window);
    // Remembers where the window is each time it is hidden or closed (not while minimised).
    void keep(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember(const QWidget& window) const;

    QString m_path;
    std::vector<QPointer<QWidget>> m_kept;
};

} // namespace tw
