#include "core/platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace tw::paths {

namespace {

bool isSeparator(QChar c)
{
    return c == '/' || c == '\\';
}

// "/" or "C:/": the part of a normalized path that must keep its separator.
bool isRoot(const QString& path)
{
    return path == "/" || (path.size() == 3 && path[1] == ':' && path[2] == '/');
}

bool hasWildCard(const QString& name)
{
    return name.contains('*') || name.contains('?');
}

// The entry of dir that matches name without regard to case; empty when none does. Several matches
// cannot include the exact spelling (the caller tried that first), so the first in sorted order wins.
QString caseInsensitiveEntry(const QString& dir, const QString& name)
{
    const QStringList entries =
        QDir(dir.isEmpty() ? "." : dir)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

} // namespace

QString join(const QStringList& parts)
{
    QString result;
    for (const QString& raw : parts) {
        QString part = raw;
        if (!result.isEmpty())
            while (!part.isEmpty() && isSeparator(part.front()))
                part.remove(0, 1);
        if (part.isEmpty())
            continue;
        if (!result.isEmpty() && !isSeparator(result.back()))
            result += '/';
        result += part;
    }
    return normalize(result);
}

QString join(const QString& dir, const QString& name)
{
    return join(QStringList{dir, name});
}

QString normalize(const QString& path)
{
    QString result = path;
    result.replace('\\', '/');
    while (result.size() > 1 && result.back() == '/' && !isRoot(result))
        result.chop(1);
    return result;
}

QString fileName(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path[i]))
            return path.mid(i + 1);
    return path;
}

QString directoryOf(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path[i]))
            return i == 0 ? QStringLiteral("/") : path.left(i);
    return QString();
}

QString resolve(const QString& path)
{
    QString normal = normalize(path);
    if (normal.isEmpty() || QFileInfo::exists(normal))
        return normal;
    const QStringList parts = normal.split('/');
    // An absolute path starts with an empty part; a relative one is looked up from the working directory.
    const bool absolute = parts.front().isEmpty();
    QString current = absolute ? QStringLiteral("/") : QString();
    bool found = true;
    for (qsizetype i = absolute ? 1 : 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty())
            continue;
        QString next = join(current, part);
        if (found && !QFileInfo::exists(next)) {
            const QString entry = caseInsensitiveEntry(current, part);
            if (entry.isEmpty())
                found = false;
            else
                next = join(current, entry);
        }
        current = next;
    }
    return current;
}

bool anyEntryMatches(const QString& path)
{
    QString normal = normalize(path);
    if (normal.isEmpty())
        return false;
    const QString name = fileName(normal);
    if (!hasWildCard(name))
        return QFileInfo::exists(resolve(normal));
    if (hasWildCard(directoryOf(normal)))
        return false;
    const QString dir = normal.contains('/') ? resolve(directoryOf(normal)) : QStringLiteral(".");
    // Name filters of QDir match without regard to case unless told otherwise.
    return !QDir(dir)
                .entryList({name}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

QStringList subdirectoryNames(const QString& dir)
{
    const QString resolved = resolve(dir);
    if (resolved.isEmpty() || !QFileInfo(resolved).isDir())
        return {};
    return QDir(resolved).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace tw::paths
