// The first run, when no settings file exists: ask for the simulator's executable, take its directory
// as the only installation and start from the default choices. The settings file itself is first
// written at the next normal exit.
#pragma once

#include "core/platform/Dialogs.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/SettingsMessages.h"

#include <QString>
#include <optional>

namespace tw::settings {

// "Kvo .exe Files|*.exe" in the program directory, the file must exist. Add Install asks the same way.
FileDialogRequest kvoExecutableRequest(const QString& programDir);
// The chosen file's path up to, not including, its last '\' or '/'; nothing when it has no separator.
std::optional<QString> installDirOfExecutable(const QString& executablePath);

// One installation, mod 0, chassis 0, formula 0, player 0, track 0, English units, short format.
ProgramSettings defaultSettings(const QString& installDir);

// The whole first run through the dialogs. Throws SettingsError: firstRunCancelledMessage() when the
// dialog is cancelled, notValidMessage() for a chosen path without a directory, firstRunNoPlayersMessage()
// when the directory has no Players directory.
ProgramSettings runFirstRun(Dialogs& dialogs, const QString& programDir);

// The whole read of start-up: the file beside the program when it exists (read and validated), else
// the first run through the dialogs. Throws SettingsError on every failure, a settings file that is
// not a regular file included.
ProgramSettings loadProgramSettings(Dialogs& dialogs, const QString& programDir);

} // namespace tw::settings
