// The Open Recent list: the last setup files opened or saved, newest first, kept in the window state
// file beside the program ("Tunewright Window State.ini", group RecentFiles) so that it outlives a run
// without touching the program settings file. Every change reads the file first, so two copies of the
// program running at once both add to one list.
#pragma once

#include <QString>
#include <QStringList>

namespace tw::settings {

constexpr int RecentFileCount = 10;

// The file of window state beside the program: the recent files here, window geometry beside them.
QString windowStatePath(const QString& programDir);

// path put first; an older entry of the same file is dropped, and the list ends at RecentFileCount.
QStringList withRecentFile(QStringList files, const QString& path);

QStringList readRecentFiles(const QString& programDir);
void writeRecentFiles(const QString& programDir, const QStringList& files);

// What a menu entry shows of a file: "race.ga1 - Bob, Monza" for a file in a player's track folder,
// else the name and its folder.
QString recentFileLabel(const QString& path);

} // namespace tw::settings
