// The texts the main window itself shows (the file commands' are in files/FileMessages.h, the settings
// file's in settings/SettingsMessages.h), in one place so the code and its tests agree on them.
#pragma once

#include <QString>

namespace tw::messages {

inline const QString AlreadyInstalled = QStringLiteral("This installation directory is already installed.");
inline const QString NoPlayers =
    QStringLiteral("This is not a valid Kvo directory as it is missing the Players directory.");
inline const QString BadInstallation =
    QStringLiteral("There is something wrong with this installation.  Please select another directory.");

// A fault no command expected, with what it was.
inline QString unexpectedError(const QString& what)
{
    return QStringLiteral("Tunewright met an unexpected error and will close: %1").arg(what);
}
inline QString couldNotStart(const QString& what)
{
    return QStringLiteral("Tunewright could not start: %1").arg(what);
}

} // namespace tw::messages
