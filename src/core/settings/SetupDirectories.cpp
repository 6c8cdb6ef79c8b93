/*
 * Composes paths in the fixed setup layout and lists the directories found there. The listing and
 * the Players check resolve letter case against the disk, while setupDirectoryPath() only joins
 * text and returns the names as given.
 */
#include "core/settings/SetupDirectories.h"

#include "core/platform/Paths.h"

namespace tw::settings {

namespace {

const QString PlayersName = QStringLiteral("Players");
const QString SetupsName = QStringLiteral("Setups");

} // namespace

QStringList ListSubdirectories(const QString& dir)
{
    return paths::subdirectoryNames(dir);
}

bool hasPlayersDirectory(const QString& installDir)
{
    return paths::anyEntryMatches(paths::join(installDir, PlayersName));
}

QStringList listPlayers(const QString& installDir)
{
    return ListSubdirectories(paths::join(installDir, PlayersName));
}

// join() leaves out an empty player, so the lookup then goes to Players/Setups and gives an empty
// list when that does not exist.
QStringList listTracks(const QString& installDir, const QString& player)
{
    return ListSubdirectories(paths::join({installDir, PlayersName, player, SetupsName}));
}

QString setupDirectoryPath(const QString& installDir, const QString& player, const QString& track)
{
    return paths::join({installDir, PlayersName, player, SetupsName, track});
}

// With three entries a saved 2 stays 2, while 5 or -1 becomes 0.
int positionToSelect(int savedPosition, int count)
{
    if (count <= 0)
        return -1;
    return (savedPosition >= 0 && savedPosition <= count - 1) ? savedPosition : 0;
}

} // namespace tw::settings
