/*
 * Keeps a submenu in step with the recent files list stored on disk. The list is not held in
 * memory: each operation reads it again through the settings functions and writes back the changed
 * whole. The entries fillMenu builds pass their path to choose, which hands an existing file to
 * the open function.
 */
#include "gui/window/RecentFilesMenu.h"

#include "core/platform/Dialogs.h"
#include "core/settings/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace tw {

RecentFilesMenu::RecentFilesMenu(QMenu& fileMenu, QAction* before, QString programDir, Dialogs& dialogs,
                                 std::function<void(const QString& path)> open)
    : QObject(&fileMenu), m_menu(new QMenu(QStringLiteral("Open &Recent"), &fileMenu)),
      m_programDir(std::move(programDir)), m_dialogs(dialogs), m_open(std::move(open))
{
    m_menu->setObjectName(QStringLiteral("MnuOpenRecent"));
    m_menu->menuAction()->setObjectName(QStringLiteral("MnuOpenRecent"));
    fileMenu.insertMenu(before, m_menu);
    // Filled as it opens, never while one of its entries runs: another copy of the program may have
    // added files since.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFilesMenu::fillMenu);
    // Gives the menu its entries before it is first shown.
    fillMenu();
}

void RecentFilesMenu::remember(const QString& path)
{
    settings::writeRecentFiles(m_programDir, settings::withRecentFile(settings::readRecentFiles(m_programDir), path));
}

void RecentFilesMenu::choose(const QString& path)
{
    // Also false for a directory, so a path that now names one is taken off the list too.
    if (QFileInfo(path).isFile()) {
        m_open(path);
        return;
    }
    QStringList files = settings::readRecentFiles(m_programDir);
    files.removeAll(path);
    settings::writeRecentFiles(m_programDir, files);
    m_dialogs.message(QStringLiteral("The file %1 no longer exists.  It has been taken off the recent files.")
                          .arg(QDir::toNativeSeparators(path)),
                      MessageIcon::Information);
}

void RecentFilesMenu::fillMenu()
{
    m_menu->clear();
    const QStringList files = settings::readRecentFiles(m_programDir);
    if (files.isEmpty()) {
        m_menu->addAction(QStringLiteral("No Recent Files"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // 1 to 9 and 0 for the tenth, so every entry has a key.
        QString label = settings::recentFileLabel(path).replace('&', QStringLiteral("&&"));
        // Index 0 gets key 1, index 9 key 0, and index 10 would get 1 again. A label A&B at index
        // 0 becomes &1 A&&B and shows as 1 A&B. The label is inserted last, so a percent sign in
        // it is not taken for a place marker.
        QAction* entry = m_menu->addAction(QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(label));
        entry->setObjectName(QStringLiteral("MnuOpenRecent_%1").arg(i));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setData(path);
        // The path is captured by value, since files is gone by the time an entry is triggered.
        connect(entry, &QAction::triggered, this, [this, path] { choose(path); });
    }
}

} // namespace tw
