// File > Open Recent: the recent files (core/settings/RecentFiles) as menu entries, newest first. Files
// opened or saved are added as OpenSetup reports them; choosing an entry opens it through the open
// function given, as Open does. A file that is gone is taken off the list with a message instead.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace tw {

class Dialogs;

class RecentFilesMenu : public QObject
{
    Q_OBJECT
public:
    // The submenu goes into fileMenu before the entry before.
    RecentFilesMenu(QMenu& fileMenu, QAction* before, QString programDir, Dialogs& dialogs,
                    std::function<void(const QString& path)> open);

    QMenu* menu() const { return m_menu; }
    // Puts path at the top of the list.
    void remember(const QString& path);
    // Opens the file of an entry, or takes it off the list when it no longer exists.
    void choose(const QString& path);
    // Builds the entries from the list as it is on disk now; the menu does so each time it opens.
    void fillMenu();

private:
    QMenu* m_menu;
    QString m_programDir;
    Dialogs& m_dialogs;
    std::function<void(const QString&)> m_open;
};

} // namespace tw
