/*
 * Works on the versions kept in the history database: lists those of a file, compares two, writes
 * one back to disk or stores a lap time with one. The run function checks that at most one mode is
 * asked for, opens the database and passes it to the function of that mode. These functions return
 * their exit code themselves, so each failure needs both a message through the session and a
 * matching return value. Restoring uses the stored bytes alone, while comparing needs them read as
 * documents.
 */
#include "cli/CliConventions.h"
#include "cli/DisplayOptions.h"
#include "cli/HistoryStore.h"
#include "cli/JsonOutput.h"
#include "cli/OutputDirectory.h"
#include "cli/Subcommand.h"

#include "core/compare/SetupComparison.h"
#include "core/history/LapTime.h"
#include "core/history/VersionRecorder.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tw::cli {

namespace {

// These names serve both to register the options and to look them up. --diff is a plain flag whose
// two ids arrive as positional arguments; --restore and --lap carry their id as the option's
// value.
const QString Diff = QStringLiteral("diff");
const QString Restore = QStringLiteral("restore");
const QString Lap = QStringLiteral("lap");

qint64 versionId(const QString& text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    // Ids start at 1 here: "12a", "0" and "-3" are all refused before the database is asked.
    if (!ok || id <= 0)
        throw UsageError(QStringLiteral("\"%1\" is no version id; \"history FILE\" lists them").arg(text));
    return id;
}

QString timeText(const QDateTime& time)
{
    // Converted to UTC first, so the ISO text ends in Z and does not depend on the time zone of
    // the machine.
    return time.toUTC().toString(Qt::ISODate);
}

QString lapText(const std::optional<int>& lap)
{
    // The dash keeps the column filled when a version has no lap time.
    return lap ? history::lapTimeText(*lap) : QStringLiteral("-");
}

// The summary, and the clinic's complaints the version answered after it.
QString summaryText(const history::Version& v)
{
    // With the complaints "x" and "y", a summary "s" becomes "s (clinic: x; y)". JSON keeps the
    // two apart instead.
    if (v.complaints.isEmpty())
        return v.summary;
    return v.summary + QStringLiteral(" (clinic: ") + v.complaints.join(QStringLiteral("; ")) + QLatin1Char(')');
}

QJsonObject jsonOf(const history::Version& v)
{
    QJsonObject o{{QStringLiteral("id"), v.id},
                  {QStringLiteral("time"), timeText(v.savedAt)},
                  {QStringLiteral("summary"), v.summary},
                  {QStringLiteral("outside"), v.outside},
                  {QStringLiteral("installation"), v.file.installation},
                  {QStringLiteral("path"), v.file.path},
                  {QStringLiteral("player"), v.player},
                  {QStringLiteral("track"), v.track},
                  {QStringLiteral("mod"), v.mod},
                  {QStringLiteral("chassis"), v.chassis},
                  {QStringLiteral("formula"), v.formula},
                  {QStringLiteral("conditions"), v.conditions},
                  {QStringLiteral("notes"), v.notes},
                  {QStringLiteral("complaints"), QJsonArray::fromStringList(v.complaints)}};
    // Without a lap time both keys are still written, as null. With one, "lap" holds the formatted
    // text and "lapMs" the number it was made from.
    o.insert(QStringLiteral("lap"), v.lapMs ? QJsonValue(history::lapTimeText(*v.lapMs)) : QJsonValue());
    o.insert(QStringLiteral("lapMs"), v.lapMs ? QJsonValue(*v.lapMs) : QJsonValue());
    return o;
}

int listVersions(CliSession& session, history::HistoryDatabase& db, const QString& file, bool json)
{
    const std::vector<history::Version> versions = db.versions(history::fileKeyOf(file));
    // An empty list can also mean that the file has no versions, so failure is told by the error
    // text and not by the result.
    if (!db.error().isEmpty()) {
        session.fail(file, db.error());
        return ExitFileFailed;
    }
    if (json) {
        QJsonArray list;
        for (const history::Version& v : versions)
            list.append(jsonOf(v));
        session.write(jsonLine({{QStringLiteral("file"), file}, {QStringLiteral("versions"), list}}));
        return ExitOk;
    }
    // The three texts go in through a single arg call, which fills their places at once. Chained
    // calls would take a "%4" inside an earlier text for a place to fill.
    for (const history::Version& v : versions)
        session.print(
            QStringLiteral("%1\t%2\t%3\t%4").arg(v.id).arg(timeText(v.savedAt), lapText(v.lapMs), summaryText(v)));
    return ExitOk;
}

// A version as a document of its mod, or nothing after its line on standard error.
std::optional<SetupDocument> versionDocument(CliSession& session, history::HistoryDatabase& db,
                                             history::VersionRecorder& recorder, qint64 id)
{
    const QString name = QStringLiteral("version %1").arg(id);
    const std::optional<history::Version> version = db.version(id);
    // The bytes are asked for only when the version was found, so a missing version and unreadable
    // bytes both end in the branch below. Past it, the version is known to hold a value too.
    const std::optional<QByteArray> bytes = version ? db.bytes(id) : std::nullopt;
    if (!bytes) {
        session.fail(name, db.error());
        return std::nullopt;
    }
    std::optional<SetupDocument> document = recorder.document(*version, *bytes);
    if (!document)
        session.fail(name, QStringLiteral("cannot be read as a setup of %1").arg(version->mod));
    return document;
}

int diffVersions(CliSession& session, history::HistoryDatabase& db, const QCommandLineParser& parser,
                 const QStringList& ids)
{
    // The command line lets through anything from none to two arguments, so the exact count has to
    // be checked before ids[0] and ids[1] are used.
    if (ids.size() != 2)
        throw UsageError(QStringLiteral("history --diff takes two version ids"));
    const compare::ShowOptions options = displayChoice(parser);
    // One recorder serves both versions, and the display options given to it are those the
    // comparison uses.
    history::VersionRecorder recorder(db, session.programDir(), options);
    const std::optional<SetupDocument> mine = versionDocument(session, db, recorder, versionId(ids[0]));
    const std::optional<SetupDocument> other = versionDocument(session, db, recorder, versionId(ids[1]));
    // Tested after both were loaded, so two versions that cannot be read get a message each.
    if (!mine || !other)
        return ExitFileFailed;
    const compare::Comparison comparison = compare::compareShown(compare::shownValues(*mine, options),
                                                                 compare::shownValues(*other, options), options.locale);
    for (const compare::ComparedRow& row : comparison.rows)
        if (row.differs)
            session.print(row.caption + QStringLiteral(": ") + row.mine + QStringLiteral(" -> ") + row.other);
    // The count of the comparison decides the code, as a script needs no output to tell a
    // difference from equality.
    return comparison.differing > 0 ? ExitDiffers : ExitOk;
}

int restoreVersion(CliSession& session, history::HistoryDatabase& db, const QCommandLineParser& parser)
{
    // The target folder is required before the id is looked at; nothing is written to a folder
    // chosen by default.
    const std::optional<QString> directory = outputDirectory(parser);
    if (!directory)
        throw UsageError(QStringLiteral("history --restore writes into -o DIR"));
    const qint64 id = versionId(parser.value(Restore));
    const std::optional<history::Version> version = db.version(id);
    const std::optional<QByteArray> bytes = version ? db.bytes(id) : std::nullopt;
    // Covers an unknown id as well as bytes that could not be fetched, since the lookup above
    // leaves the bytes empty for both.
    if (!bytes) {
        session.fail(QStringLiteral("version %1").arg(id), db.error());
        return ExitFileFailed;
    }
    // Only the file name of the recorded path is kept, so the result lies directly in the given
    // folder. Two versions of one file therefore have the same target, and restoring the second
    // replaces the first.
    const QString target = paths::join(*directory, paths::fileName(version->file.path));
    // The bytes go out as stored, without being read as a setup, so this works even when the
    // version's mod cannot be loaded.
    if (!files::replaceFile(target, [&bytes](QIODevice& device) { return files::writeAll(device, *bytes); })) {
        session.fail(target, QStringLiteral("cannot be written; the file there is as it was"));
        return ExitFileFailed;
    }
    // The path is printed only after the write succeeded, so a script can take it as the name of a
    // finished file.
    session.print(target);
    return ExitOk;
}

int setLap(CliSession& session, history::HistoryDatabase& db, const QCommandLineParser& parser, const QStringList& rest)
{
    // The id is the option's value, which leaves the time as the one positional argument. A blank
    // time has to be passed as an empty or blank argument, not left out.
    if (rest.size() != 1)
        throw UsageError(QStringLiteral("history --lap ID takes one lap time, m:ss.sss"));
    const qint64 id = versionId(parser.value(Lap));
    const history::LapInput lap = history::parseLapTime(rest[0]);
    // A refused time ends the run before the database is changed.
    if (!lap.ok()) {
        session.fail(rest[0], lap.refusal);
        return ExitDiffers;
    }
    if (!db.setLap(id, lap.ms)) {
        session.fail(QStringLiteral("version %1").arg(id), db.error());
        return ExitFileFailed;
    }
    return ExitOk;
}

int runHistory(CliSession& session, const QCommandLineParser& parser, const QStringList& arguments)
{
    // Each option counts as 0 or 1, so a sum above 1 means that modes were mixed; --diff with
    // --lap gives 2.
    const int modes = int(parser.isSet(Diff)) + int(parser.isSet(Restore)) + int(parser.isSet(Lap));
    if (modes > 1)
        throw UsageError(QStringLiteral("history takes one of --diff, --restore and --lap"));
    // Listing reads arguments[0] further down without another test and depends on this check.
    if (modes == 0 && arguments.size() != 1)
        throw UsageError(QStringLiteral("history takes one setup file"));
    if (parser.isSet(Restore) && !arguments.isEmpty())
        throw UsageError(QStringLiteral("history --restore ID takes no file"));
    QString error;
    // Opened after the checks above, so a command line they refuse does not touch the database.
    const std::unique_ptr<history::HistoryDatabase> db = openHistory(parser, error);
    if (!db) {
        session.fail(QStringLiteral("history"), error);
        return ExitFileFailed;
    }
    // At most one mode is set by now, so the order of these tests does not matter; with none set
    // the listing remains.
    if (parser.isSet(Diff))
        return diffVersions(session, *db, parser, arguments);
    if (parser.isSet(Restore))
        return restoreVersion(session, *db, parser);
    if (parser.isSet(Lap))
        return setLap(session, *db, parser, arguments);
    return listVersions(session, *db, arguments[0], jsonChosen(parser));
}

} // namespace

Subcommand historyCommand()
{
    Subcommand command;
    command.name = QStringLiteral("history");
    command.summary = QStringLiteral("List, compare and restore the saved versions of a setup.");
    command.description =
        QStringLiteral("Every save keeps a version of the setup. \"history FILE\" prints one line per version,\n"
                       "newest first: id, time (UTC), lap time and what changed. --diff ID1 ID2 prints the\n"
                       "values that differ as diff does, --restore ID -o DIR writes a version's bytes into DIR,\n"
                       "--lap ID TIME keeps a lap time (m:ss.sss, blank clears it) with a version.");
    command.filesSyntax = QStringLiteral("FILE | --diff ID1 ID2 | --restore ID -o DIR | --lap ID TIME");
    // The limits span all modes: --restore takes no argument and --diff takes two. The exact count
    // is checked per mode at run time.
    command.minFiles = 0;
    command.maxFiles = 2;
    // Of the modes, only --diff reads the display options.
    command.options = displayOptions();
    command.options << QCommandLineOption(Diff, QStringLiteral("Print the values that differ between two versions."))
                    << QCommandLineOption(Restore, QStringLiteral("Write the bytes of version ID into -o DIR."),
                                          QStringLiteral("ID"))
                    << QCommandLineOption(Lap, QStringLiteral("Keep a lap time with version ID."), QStringLiteral("ID"))
                    << outputOption() << historyDbOption();
    command.run = runHistory;
    return command;
}

} // namespace tw::cli
