// The texts the setup library shows, in one place so the window and its tests agree on them.
#pragma once

#include "core/platform/Files.h"

#include <QString>

namespace tw::library::messages {

inline QString overwrite(const QString& fileName, const QString& player, const QString& track)
{
    return QStringLiteral("%1 already exists for %2 at %3.  Do you want to overwrite it?").arg(fileName, player, track);
}
inline QString notCopied(const QString& fileName, const QString& folder)
{
    return QStringLiteral("%1 could not be copied to %2.  The file there is as it was.").arg(fileName, folder);
}
inline QString copiedWithoutNotes(const QString& fileName, const QString& folder)
{
    return QStringLiteral("%1 was copied to %2, but its notes could not be.  The notes there belong to the "
                          "setup it replaced.")
        .arg(fileName, folder);
}
inline QString removeNotes(const QString& fileName)
{
    return QStringLiteral("The notes of %1 are now empty.  Do you want to delete its notes file?").arg(fileName);
}
inline QString notesNotSaved(const QString& fileName)
{
    return QStringLiteral("The notes of %1 could not be saved.  The notes file is as it was.").arg(fileName);
}
inline const QString Reading = QStringLiteral("Reading setup files...");
inline QString shown(int shown, int total)
{
    return shown == total ? QStringLiteral("%1 setups").arg(total)
                          : QStringLiteral("%1 of %2 setups shown").arg(shown).arg(total);
}
inline QString leftOut(int count)
{
    return count == 1 ? QStringLiteral("1 file left out: not a setup file, unreadable or of neither size")
                      : QStringLiteral("%1 files left out: not setup files, unreadable or of neither size").arg(count);
}
// With how many of them have a name that is not valid UTF-8, the one reason the user can mend.
inline QString leftOut(int count, int namesNotUtf8)
{
    if (namesNotUtf8 == 0)
        return leftOut(count);
    return leftOut(count) + QStringLiteral(" (%1 of them: %2)")
                                .arg(namesNotUtf8)
                                .arg(files::readFaultText(files::ReadFault::NameNotUtf8));
}

} // namespace tw::library::messages
