// Where setups live: installation / Players / player / Setups / track. Lists the player and track
// directories, builds the setup directory from the selectors' texts, and picks the position a
// refilled selector shows.
#pragma once

#include <QString>
#include <QStringList>

namespace tw::settings {

// Names of the subdirectories of dir (files and hidden entries left out); empty when dir does not exist.
QStringList ListSubdirectories(const QString& dir);

// True when the installation holds a Players entry (letter case of "Players" does not matter).
bool hasPlayersDirectory(const QString& installDir);
QStringList listPlayers(const QString& installDir);
QStringList listTracks(const QString& installDir, const QString& player);
// installDir/Players/player/Setups/track; empty names are left out.
QString setupDirectoryPath(const QString& installDir, const QString& player, const QString& track);

// The entry a refilled list shows for a saved position: the position itself when it is in the list,
// else 0; -1 (no selection) for an empty list.
int positionToSelect(int savedPosition, int count);

} // namespace tw::settings
