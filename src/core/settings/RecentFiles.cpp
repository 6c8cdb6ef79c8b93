/*
 * Keeps a list of file paths, newest first, in an ini file and builds the label each one gets in a
 * menu. The functions hold no state between calls: a change is a read, then withRecentFile(), then
 * a write of the result.
 */
#include "core/settings/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tw::settings {

namespace {

const QString Group = QStringLiteral("RecentFiles");
const QString Key = QStringLiteral("Files");

// Gives the same text for relative, "." and ".." spellings of one path, so entries can be compared
// as strings. Symbolic links are not followed and letter case is not folded.
QString absolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QString windowStatePath(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("Tunewright Window State.ini"));
}

QStringList withRecentFile(QStringList files, const QString& path)
{
    const QString entry = absolute(path);
    // The comparison is exact, so an older entry is found only when it was stored in this same
    // absolute form.
    files.removeAll(entry);
    files.prepend(entry);
    while (files.size() > RecentFileCount)
        files.removeLast();
    return files;
}

QStringList readRecentFiles(const QString& programDir)
{
    QSettings settings(windowStatePath(programDir), QSettings::IniFormat);
    settings.beginGroup(Group);
    QStringList files;
    // The stored list is tidied again on reading: blank entries go, and of repeated ones the
    // first, which is the newest, stays. The limit is applied last, so dropped entries do not use
    // up places.
    for (const QString& file : settings.value(Key).toStringList())
        if (!file.trimmed().isEmpty() && !files.contains(file.trimmed()))
            files << file.trimmed();
    return files.mid(0, RecentFileCount);
}

void writeRecentFiles(const QString& programDir, const QStringList& files)
{
    QSettings settings(windowStatePath(programDir), QSettings::IniFormat);
    settings.beginGroup(Group);
    // Replaces only this key, so other groups in the same file, such as window geometry, are kept.
    settings.setValue(Key, files);
    settings.endGroup();
    settings.sync();
}

QString recentFileLabel(const QString& path)
{
    const QStringList parts = QDir::cleanPath(QDir::fromNativeSeparators(path)).split('/');
    const QString& name = parts.last();
    // .../<player>/Setups/<track>/<file>
    const qsizetype n = parts.size();
    // For "/Kvo/Players/Bob/Setups/Monza/race.ga1" n is 7, parts[4] is "Setups", parts[3] the
    // player and parts[5] the track. At least four parts are needed for parts[n - 4] to exist.
    if (n >= 4 && parts[n - 3].compare(QLatin1String("Setups"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("%1 - %2, %3").arg(name, parts[n - 4], parts[n - 2]);
    return QStringLiteral("%1 - %2").arg(name, QDir::toNativeSeparators(parts.mid(0, n - 1).join('/')));
}

} // namespace tw::settings
