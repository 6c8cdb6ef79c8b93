/*
 * Produces the program's settings at start-up, either by reading the settings file or, when no
 * entry of that name exists, from the executable the user picks in a dialog. Both ways check for a
 * Players directory before they return, and both report failure by throwing a SettingsError with
 * its message inside. Nothing here writes the file.
 */
#include "core/settings/FirstRun.h"

#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/settings/SetupDirectories.h"

namespace tw::settings {

namespace {

// A few lines per installation; anything near this size is no settings file.
constexpr qint64 MaxSettingsBytes = 1 << 20;

} // namespace

FileDialogRequest kvoExecutableRequest(const QString& programDir)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Kvo .exe Files|*.exe");
    request.selectedFilter = 1;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    request.initialName = paths::join(programDir, QStringLiteral("*.exe"));
    return request;
}

// lastIndexOf() gives -1 for a separator that does not occur, so the larger result is the last one
// of either kind. "C:\Games\kvo.exe" has it at 8 and gives "C:\Games".
std::optional<QString> installDirOfExecutable(const QString& executablePath)
{
    const qsizetype last = std::max(executablePath.lastIndexOf(u'\\'), executablePath.lastIndexOf(u'/'));
    if (last < 0)
        return std::nullopt;
    // An executable in the root keeps the root, so that Players is looked for there.
    return last == 0 ? executablePath.left(1) : executablePath.left(last);
}

ProgramSettings defaultSettings(const QString& installDir)
{
    ProgramSettings settings;
    settings.selectedInstall = installDir;
    // The selected installation must also be listed with exactly the same spelling:
    // selectedInstallPosition() compares the two when the saved file is read again.
    settings.installs = QStringList{installDir};
    return settings;
}

ProgramSettings runFirstRun(Dialogs& dialogs, const QString& programDir)
{
    const UserMessage first = firstRunMessage();
    dialogs.message(first.text, first.icon);
    const FileDialogResult chosen = dialogs.openFile(kvoExecutableRequest(programDir));
    if (chosen.cancelled)
        throw SettingsError(firstRunCancelledMessage());
    const std::optional<QString> installDir = installDirOfExecutable(chosen.path);
    if (!installDir)
        throw SettingsError(notValidMessage());
    if (!hasPlayersDirectory(*installDir))
        throw SettingsError(firstRunNoPlayersMessage());
    return defaultSettings(*installDir);
}

ProgramSettings loadProgramSettings(Dialogs& dialogs, const QString& programDir)
{
    const QString path = settingsFilePath(programDir);
    if (!paths::anyEntryMatches(path))
        return runFirstRun(dialogs, programDir);
    // From here on the file exists, so a failed read ends with a message and does not fall back to
    // the first run.
    const files::FileRead read = files::readFileAtMost(path, MaxSettingsBytes);
    if (!read)
        throw SettingsError(notValidMessage());
    ProgramSettings settings = parseProgramSettings(read.bytes);
    // Only the exception matters here; the position it returns is not used.
    validateProgramSettings(settings);
    return settings;
}

} // namespace tw::settings
