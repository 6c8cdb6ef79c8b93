/*
 * Writes a settings file that names one installation, after checking that nothing is replaced
 * unasked and that the folder has the players directory. The steps run from cheap refusals to the
 * single write, and each refusal is recorded in the session, whose status becomes the exit code.
 * Messages about the folder use the argument as typed, while the settings get its cleaned absolute
 * path.
 */
#include "cli/CliMessages.h"
#include "cli/JsonOutput.h"
#include "cli/Subcommand.h"

#include "core/settings/FirstRun.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/SetupDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace tw::cli {

namespace {

const QString Force = QStringLiteral("force");

int runInitSettings(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    // The program may be started from anywhere: a relative folder would name another one then.
    const QString installDir = QDir::cleanPath(QFileInfo(files.front()).absoluteFilePath());
    // The path serves the existence test, the messages and the JSON; saving takes the program
    // directory instead.
    const QString settingsPath = settings::settingsFilePath(session.programDir());
    // A settings file holds the user's installations: replaced only when asked.
    if (QFileInfo::exists(settingsPath) && !parser.isSet(Force)) {
        // Reached only without --force; with it the existing file goes on to be replaced.
        session.fail(settingsPath, messages::SettingsKept);
        return session.status();
    }
    // Tested before saving, also with --force, so a mistyped folder leaves the present settings as
    // they are.
    if (!settings::hasPlayersDirectory(installDir)) {
        session.fail(files.front(), messages::NoPlayersFolder);
        return session.status();
    }
    // A plain successful run prints nothing; with JSON, one object names the settings file and the
    // installation.
    if (!settings::saveProgramSettingsFile(session.programDir(), settings::defaultSettings(installDir)))
        session.fail(settingsPath, messages::SettingsNotWritten);
    else if (jsonChosen(parser))
        session.write(
            jsonLine({{QStringLiteral("settings"), settingsPath}, {QStringLiteral("installation"), installDir}}));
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
                       "run would write after kvo.exe of INSTALL_DIR was chosen, with the folder's\n"
                       "absolute path.  A settings file that is already there is kept unless --force.");
    command.filesSyntax = QStringLiteral("INSTALL_DIR");
    command.filesName = QStringLiteral("INSTALL_DIR");
    command.filesHelp = QStringLiteral("The Kvo installation folder.");
    command.maxFiles = 1;
    command.options = {QCommandLineOption(Force, QStringLiteral("Replace a settings file that is already there."))};
    command.run = runInitSettings;
    return command;
}

} // namespace tw::cli
