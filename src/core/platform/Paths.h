// Every path the program builds or takes apart goes through here. Paths are joined with '/', which Qt
// accepts on every platform; paths that come from outside (command line, settings file) may use '\' or
// '/'. On a case-sensitive file system a component that does not exist as spelled resolves to the one
// entry that matches it without regard to letter case ("players" finds "Players").
#pragma once

#include <QString>
#include <QStringList>

namespace tw::paths {

// Joins parts with '/', never leaving a doubled or trailing separator.
QString join(const QStringList& parts);
QString join(const QString& dir, const QString& name);
// Turns every '\' into '/' and drops a trailing separator (but keeps a root such as "/" or "C:/").
QString normalize(const QString& path);
// The last component of a path from outside (after its last '\' or '/').
QString fileName(const QString& path);
// Everything before the last separator, without it.
QString directoryOf(const QString& path);
// The path as it exists on disk: each component that is missing as spelled is replaced by the entry of
// its parent that matches it without regard to case. Components that match nothing stay as given.
QString resolve(const QString& path);
// True when at least one entry matches the path; the last component may hold '*' and '?' wild cards.
bool anyEntryMatches(const QString& path);
// Names of the subdirectories of a directory, hidden entries skipped, in a stable (sorted) order.
// A directory that does not exist gives an empty list.
QStringList subdirectoryNames(const QString& dir);

} // namespace tw::paths
