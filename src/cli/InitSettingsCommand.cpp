#include "cli/Subcommand.h"

#include "core/settings/FirstRun.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/SetupDirectories.h"

#include <QFileInfo>

namespace tw::cli {

namespace {

int runInitSettings(CliSession& session, const QCommandLineParser&, const QStringList& files)
{
    const QString& installDir = files.front();
    const QString settingsPath = install::settingsFilePath(session.programDir());
    // A settings file holds the user's installations: never replaced here.
    if (QFileInfo::exists(settingsPath)) {
        session.fail(settingsPath, QStringLiteral("a settings file is already there; it is kept"));
        return session.status();
    }
    if (!install::hasPlayersDirectory(installDir)) {
        session.fail(installDir, QStringLiteral("no Players directory: not a Kvo installation"));
        return session.status();
    }
    if (!install::saveProgramSettingsFile(session.programDir(), install::defaultSettings(installDir)))
        session.fail(settingsPath, QStringLiteral("could not be written"));
    return session.status();
}

} // namespace

Subcommand initSettingsCommand()
{
    Subcommand command;
    command.name = QStringLiteral("init-settings");
    command.summary = QStringLiteral("Write a first settings file naming one installation.");
    command.description =
        QStringLiteral("Writes the settings file beside the program (or in --program-dir) that the first\n"
                       "run would write after kvo.exe of INSTALL_DIR was chosen.  A settings file that is\n"
                       "already there is kept.");
    command.filesSyntax = QStringLiteral("INSTALL_DIR");
    command.maxFiles = 1;
    command.run = runInitSettings;
    return command;
}

} // namespace tw::cli
