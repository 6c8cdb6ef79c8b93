/*
 * Rewrites filter text into Qt name filters and takes a proposed file name apart. toQtFilters
 * walks the parts in description and pattern pairs and leaves each pattern list to qtPatterns;
 * splitInitialName works alone. All of it is string work without shared state.
 */
#include "core/files/FileDialogFilter.h"

#include "core/platform/Paths.h"

namespace tw {

namespace {

// ".lo1; *.lo2;" becomes "*.lo1 *.lo2": blanks and empty entries drop out, and a leading dot gains
// a star. When no pattern remains the answer is "*", so an entry never ends up matching nothing.
QString qtPatterns(const QString& patterns)
{
    QStringList list;
    for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (trimmed.isEmpty())
            continue;
        list << (trimmed.startsWith('.') ? "*" + trimmed : trimmed);
    }
    return list.isEmpty() ? QStringLiteral("*") : list.join(' ');
}

} // namespace

QStringList toQtFilters(const QString& filter)
{
    QStringList result;
    if (filter.isEmpty())
        return result;
    const QStringList parts = filter.split('|');
    if (parts.size() == 1) {
        const QString patterns = qtPatterns(parts[0]);
        result << QString("%1 (%1)").arg(patterns);
        return result;
    }
    for (int i = 0; i < parts.size(); i += 2) {
        // An odd count leaves the last description without patterns; it then matches all files
        // instead of reading past the list.
        const QString patterns = i + 1 < parts.size() ? qtPatterns(parts[i + 1]) : QStringLiteral("*");
        const QString shown = QString("(%1)").arg(patterns);
        // A label that shows its patterns already ("All Files (*)") gets them once.
        result << (parts[i].endsWith(shown) ? parts[i] : QString("%1 %2").arg(parts[i], shown));
    }
    return result;
}

InitialName splitInitialName(const QString& initialName)
{
    InitialName split;
    if (initialName.isEmpty())
        return split;
    const QString normal = QString(initialName).replace('\\', '/');
    // Without a slash this is -1, so mid(slash + 1) below takes the whole text as the name.
    const int slash = normal.lastIndexOf('/');
    split.directory = slash >= 0 ? normal.left(slash) : QString();
    const QString name = normal.mid(slash + 1);
    if (name.contains('*') || name.contains('?'))
        split.pattern = name;
    else
        split.fileName = name;
    // For "/car.lo1" the part left of the slash is empty, which would look like no directory at
    // all; the root is put back.
    if (split.directory.isEmpty() && slash == 0)
        split.directory = "/";
    return split;
}

} // namespace tw
