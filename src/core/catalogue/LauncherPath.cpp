/*
 * Cuts a launcher's setup file path into parts by finding the Players level with regular
 * expressions and splitting at either kind of slash. The functions work on the text alone, except
 * launcherPathProblem, which may also ask whether a matching entry exists. No result is kept
 * between calls; just the compiled patterns are shared.
 */
#include "core/catalogue/LauncherPath.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"

#include <QRegularExpression>
#include <QStringList>

namespace tw::catalogue {

namespace {

constexpr int ExtensionLength = 3;

// The pattern asks for no separator after the word, so a path that ends at the Players level
// matches as well.
const QRegularExpression& playersLevel()
{
    static const QRegularExpression re(QStringLiteral(R"([\\/]players)"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& separator()
{
    static const QRegularExpression re(QStringLiteral(R"([\\/])"));
    return re;
}

} // namespace

std::optional<QString> installationPart(const QString& commandLine)
{
    const QRegularExpressionMatch match = playersLevel().match(commandLine);
    if (!match.hasMatch())
        return std::nullopt;
    // The separator before Players is left out, which suits the executable names of the catalogue,
    // as they bring their own.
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
    // For C:\kvo\Players\p1\Setups\monza\a.bb1 this is p1, the text between the two matches.
    return commandLine.mid(start.capturedEnd(), end.capturedStart() - start.capturedEnd());
}

std::optional<QString> launcherPathProblem(const QString& commandLine)
{
    // A name that is not UTF-8 is still accepted when an entry matching it is found.
    if (files::nameIsNotUtf8(commandLine) && !paths::anyEntryMatches(commandLine))
        return messages::launcherPathNotUtf8(commandLine);
    const QRegularExpressionMatch players = playersLevel().match(commandLine);
    if (!players.hasMatch())
        return std::nullopt;
    // Empty parts are skipped, so doubled slashes add no level.
    // C:\kvo\Players\p1\Setups\monza\a.bb1 leaves p1, Setups, monza and a.bb1, just the four
    // wanted.
    const QStringList below = commandLine.mid(players.capturedEnd()).split(separator(), Qt::SkipEmptyParts);
    // player, Setups, track, file
    constexpr int TrackFileLevels = 4;
    // The size test comes first and guards the access to below[1].
    if (below.size() != TrackFileLevels || below[1].compare(QStringLiteral("setups"), Qt::CaseInsensitive) != 0)
        return messages::launcherPathNotInTrack(commandLine);
    return std::nullopt;
}

std::optional<LauncherPathParts> splitLauncherPath(const QString& commandLine)
{
    const QRegularExpressionMatch players = playersLevel().match(commandLine);
    if (!players.hasMatch())
        return std::nullopt;
    // Starting one past the match drops the leading separator, so the first part is the Players
    // level itself and a full path has five parts. Empty parts count here.
    const QStringList below = commandLine.mid(players.capturedStart() + 1).split(separator());
    if (below.size() < 5)
        return std::nullopt;
    const QStringList levels = commandLine.split(separator());
    // Track and player are counted back from the file, at one and three levels above it; the size
    // test above keeps both indexes valid.
    const qsizetype file = levels.size() - 1;
    return LauncherPathParts{commandLine.right(ExtensionLength), levels[file - 3], levels[file - 1]};
}

} // namespace tw::catalogue
