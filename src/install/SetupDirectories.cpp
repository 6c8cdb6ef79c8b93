/*
 * Builds the paths of players, tracks and setups below an installation, and takes such paths apart
 * again when one arrives on the command line. The building functions join fixed level names with
 * the caller's parts, while the parsing functions search for those levels in any letter case and
 * with either slash. A path that lacks a needed level gives nullopt.
 */
#include "install/SetupDirectories.h"

#include "platform/Paths.h"

#include <QRegularExpression>

namespace tw::install {

namespace {

const QString PlayersName = QStringLiteral("Players");
const QString SetupsName = QStringLiteral("Setups");

const QRegularExpression& playersLevel()
{
    static const QRegularExpression re(QStringLiteral(R"([\\/]players)"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

QStringList ListSubdirectories(const QString& dir)
{
    return paths::listSubdirectories(dir);
}

bool hasPlayersDirectory(const QString& installDir)
{
    return paths::fileExists(paths::join(installDir, PlayersName));
}

QStringList listPlayers(const QString& installDir)
{
    return ListSubdirectories(paths::join(installDir, PlayersName));
}

QStringList listTracks(const QString& installDir, const QString& player)
{
    return ListSubdirectories(paths::join({installDir, PlayersName, player, SetupsName}));
}

QString setupDirectory(const QString& installDir, const QString& player, const QString& track)
{
    return paths::join({installDir, PlayersName, player, SetupsName, track});
}

std::optional<QString> InstallDirFromCommandLine(const QString& commandLine)
{
    const QRegularExpressionMatch match = playersLevel().match(commandLine);
    if (!match.hasMatch())
        return std::nullopt;
    // Cuts before the separator, so "C:\Game\players\P1\Setups\T1\a.sto" gives "C:\Game" without a
    // trailing slash.
    return commandLine.left(match.capturedStart());
}

std::optional<QString> playerFromCommandLine(const QString& commandLine)
{
    static const QRegularExpression players(QStringLiteral(R"([\\/]players[\\/])"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression setups(QStringLiteral(R"([\\/]setups)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch start = players.match(commandLine);
    if (!start.hasMatch())
        return std::nullopt;
    // Looking for Setups only after Players keeps a Setups level higher up the path from cutting a
    // negative stretch.
    const QRegularExpressionMatch end = setups.match(commandLine, start.capturedEnd());
    if (!end.hasMatch())
        return std::nullopt;
    // The stretch between the two matches, both of which include their slashes: "P1" in a path
    // with "\players\P1\Setups".
    return commandLine.mid(start.capturedEnd(), end.capturedStart() - start.capturedEnd());
}

std::optional<LauncherPathParts> launcherPathParts(const QString& commandLine)
{
    static const QRegularExpression separator(QStringLiteral(R"([\\/])"));
    const QRegularExpressionMatch players = playersLevel().match(commandLine);
    // The player lookup serves only as a test here that a Setups level follows Players.
    if (!players.hasMatch() || !playerFromCommandLine(commandLine))
        return std::nullopt;
    // Below the installation: Players, player, Setups, track, file.
    const QStringList below = commandLine.mid(players.capturedStart() + 1).split(separator);
    // The split starts just after the slash before Players, so Players itself is the first of the
    // five. A path that stops at the track has four and is refused.
    if (below.size() < 5)
        return std::nullopt;
    const QStringList levels = commandLine.split(separator);
    const qsizetype n = levels.size();
    // Counted from the end: the file is n - 1, the track n - 2, Setups n - 3 and the player n - 4.
    // The five levels required above keep these indices in range. The first part is the last three
    // characters of the whole line.
    return LauncherPathParts{commandLine.right(3), levels[n - 2], levels[n - 4]};
}

int positionToSelect(int savedPosition, int count)
{
    if (count <= 0)
        return -1;
    // A saved position that no longer fits falls back to the first entry: 7 in a list of 5 gives
    // 0. An empty list has nothing to select and gives -1.
    return (savedPosition >= 0 && savedPosition <= count - 1) ? savedPosition : 0;
}

} // namespace tw::install
