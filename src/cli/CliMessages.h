// Every problem tunewright-cli reports, worded once: the problems of files and the usage errors. A file
// that cannot be read or opened is worded by the reason the read gave; the rest are the command line's
// own.
#pragma once

#include "core/document/SetupFileReading.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace tw::cli::messages {

// The problem of a file that was read: its reason's words with the file's details.
QString readProblem(const document::SetupFileRead& read);
// A reason that needs no detail of the file: no such file, cannot be read, not a setup file.
QString readProblem(document::ReadReason reason);
// The problem of a file that could not be opened as a document of mod.
QString openProblem(document::ReadReason reason, int16_t mod);

inline const QString NotesFileSkipped = QStringLiteral("skipped: notes file");
inline const QString FolderWithoutRecursive = QStringLiteral("a folder; --recursive reads the setup files below it");
inline const QString NotWritten = QStringLiteral("cannot be written; the file there is as it was");
inline const QString NotSynced = QStringLiteral("the disk reported an error while the written files were synced");
inline const QString DefaultNeverOverwritten =
    QStringLiteral("a default setup is never overwritten; copy it under another name");
inline const QString SettingsKept =
    QStringLiteral("a settings file is already there; it is kept (--force replaces it)");
inline const QString NoPlayersFolder = QStringLiteral("no Players folder: not a Kvo installation");
inline const QString SettingsNotWritten = QStringLiteral("cannot be written");
// Two inputs whose outputs would have one name.
QString outputCollision(const QString& first, const QString& second, const QString& target);

// Usage errors: the command cannot run with its arguments.
inline const QString NoCommand = QStringLiteral("no command given");
inline QString noSuchCommand(const QString& word)
{
    return QStringLiteral("no command \"%1\"").arg(word);
}
inline QString takesFiles(const QString& command, const QString& syntax)
{
    return QStringLiteral("%1 takes %2").arg(command, syntax);
}
inline QString noProgramFolder(const QString& directory, const QString& missingFile)
{
    return QStringLiteral("%1 is no Tunewright program folder: it has no \"%2\"; --program-dir names one")
        .arg(directory, missingFile);
}
inline QString noSuchMod(const QString& name, const QStringList& mods)
{
    return QStringLiteral("--mod %1: no such mod; the mods are %2").arg(name, mods.join(QStringLiteral(", ")));
}
inline QString unitsNotKnown(const QString& units)
{
    return QStringLiteral("--units takes english or metric, not %1").arg(units);
}
inline const QString FormatNotKnown = QStringLiteral("--to takes short or long");
inline const QString ConvertNeedsATarget = QStringLiteral("convert writes either into -o DIR or --in-place");
inline const QString ReportsNeedAFolder = QStringLiteral("the reports of several files need -o DIR");
inline QString outputRefused(const QString& directory, const QString& why)
{
    return QStringLiteral("-o %1: %2").arg(directory, why);
}

} // namespace tw::cli::messages
