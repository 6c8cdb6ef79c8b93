// The texts the settings file and the first run show, in one place so the code and its tests agree on them.
#pragma once

#include "core/platform/Paths.h"
#include "core/platform/UserMessage.h"

#include <QString>

namespace tw::settings {

// The name is also written out inside notValidMessage() and badInstallMessage(), so a change here
// has to be made there too.
inline const QString SettingsFileName = QStringLiteral("Tunewright Program Settings.ini");

inline QString settingsFilePath(const QString& programDir)
{
    return paths::join(programDir, SettingsFileName);
}

// Shared by several failures: a file that could not be read, a missing value, a bad integer, a
// selected installation that is not listed, and a first-run choice whose path has no separator.
inline UserMessage notValidMessage()
{
    return {QStringLiteral("Your saved Tunewright Program Settings.ini file is not valid.  Please delete any existing "
                           "file and restart the program to try again."),
            MessageIcon::Information};
}

// For a file that parsed and lists its selected installation, but whose installation has no
// Players directory.
inline UserMessage badInstallMessage()
{
    return {QStringLiteral("The Tunewright Program Settings.ini file is bad.\nDelete your program settings .ini file "
                           "and restart the program to try again."),
            MessageIcon::Critical};
}

// Plain text, unlike the other messages here, so the caller chooses the icon and title. %1 becomes
// the full path of the settings file.
inline QString notSavedMessage(const QString& programDir)
{
    return QStringLiteral("Tunewright could not save its settings to %1.  Your installations and last choices will "
                          "not be remembered.")
        .arg(settingsFilePath(programDir));
}

// Shown before the file dialog and not thrown, so the program goes on after it. runFirstRun()
// passes on only its text and icon; a title or beep set here would have no effect there.
inline UserMessage firstRunMessage()
{
    return {
        QStringLiteral("You are missing the program's saved Program Settings file.  Please select your kvo.exe file."),
        MessageIcon::Warning};
}

inline UserMessage firstRunNoPlayersMessage()
{
    return {QStringLiteral("This is not a valid Kvo directory as it is missing the Players directory.  Restart the "
                           "program to try again."),
            MessageIcon::Information};
}

// Thrown before any settings exist, so no file is left behind and the next start finds none and
// asks again.
inline UserMessage firstRunCancelledMessage()
{
    return {QStringLiteral("Tunewright needs the simulator's kvo.exe to start.  It will ask for it again the next "
                           "time it starts."),
            MessageIcon::Information};
}

} // namespace tw::settings
