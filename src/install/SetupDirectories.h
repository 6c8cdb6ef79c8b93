// Where setups live: installation / Players / player / Setups / track. Lists the player and track
// directories, builds the setup directory from the selectors' texts, takes apart a launcher's setup
// file path, and picks the position a refilled selector shows.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tw::install {

// Names of the subdirectories of dir (files and hidden entries left out); empty when dir does not exist.
QStringList ListSubdirectories(const QString& dir);

// True when the installation holds a Players entry (letter case of "Players" does not matter).
bool hasPlayersDirectory(const QString& installDir);
QStringList listPlayers(const QString& installDir);
QStringList listTracks(const QString& installDir, const QString& player);
// installDir/Players/player/Setups/track; empty names are left out.
QString setupDirectory(const QString& installDir, const QString& player, const QString& track);

// The text of a launcher's path before the first "\Players" or "/Players" (any letter case);
// nothing when the path holds no Players level.
std::optional<QString> InstallDirFromCommandLine(const QString& commandLine);
// The text between the first "\Players\" and the first "\Setups" after it (either separator, any
// letter case); nothing when either is missing.
std::optional<QString> playerFromCommandLine(const QString& commandLine);

// A launcher path taken apart by its directory levels: .../player/<level>/track/file.
struct LauncherPathParts
{
    QString extension; // the path's last three characters
    QString track;     // the directory that holds the file
    QString player;    // the directory two levels above the track
};
// Nothing when the path lacks the Players and Setups levels (or a track below them).
std::optional<LauncherPathParts> launcherPathParts(const QString& commandLine);

// The entry a refilled list shows for a saved position: the position itself when it is in the list,
// else 0; -1 (no selection) for an empty list.
int positionToSelect(int savedPosition, int count);

} // namespace tw::install
