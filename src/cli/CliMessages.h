// Every problem tunewright-cli reports, worded once. A file that cannot be read or opened is worded by
// the reason the read gave; the rest are the command line's own.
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

} // namespace tw::cli::messages
