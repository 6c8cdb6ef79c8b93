// Taking apart the setup file path a launcher passes as the whole command line:
// installation / Players / player / Setups / track / file, with '\' or '/' and any letter case of the
// Players and Setups levels. Start-up takes the installation, the player, the track and the extension
// from it.
#pragma once

#include <QString>
#include <optional>

namespace tw::catalogue {

// The text before the first "\Players" or "/Players" (any letter case); nothing without such a level.
std::optional<QString> installationPart(const QString& commandLine);
// The text between the first "\Players\" and the first "\Setups" after it; nothing when either is missing.
std::optional<QString> playerFromCommandLine(const QString& commandLine);

struct LauncherPathParts
{
    QString extension; // the path's last three characters
    QString player;    // the directory two levels above the track
    QString track;     // the directory that holds the file
};
// Nothing when the path lacks the levels below the installation (Players, player, one more level,
// track, file).
std::optional<LauncherPathParts> splitLauncherPath(const QString& commandLine);

// What keeps start-up from taking the launcher's path, to be said before starting on the default: a
// name that is not valid UTF-8, or a file with a Players level that does not lie straight in a track
// folder (installation/Players/player/Setups/track/file). Nothing for a path that can be taken, and
// for one without a Players level, whose installation is asked about as before.
std::optional<QString> launcherPathProblem(const QString& commandLine);

} // namespace tw::catalogue
