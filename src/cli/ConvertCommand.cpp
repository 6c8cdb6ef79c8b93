/*
 * Converts setups into another folder or in place. The options and all target names are settled
 * first; then each file is opened, encoded and written through one BatchWriter, and a file that
 * fails is reported and passed over. In place, each replaced file also gets a version in the
 * history. The batch is synced once after the last file, and only then are the JSON results
 * printed.
 */
#include "cli/BatchWriter.h"
#include "cli/CliMessages.h"
#include "cli/HistoryStore.h"
#include "cli/JsonOutput.h"
#include "cli/OutputDirectory.h"
#include "cli/Subcommand.h"

#include "core/document/SetupCommands.h"
#include "core/files/SetupFileRules.h"
#include "core/history/VersionRecorder.h"
#include "core/platform/Paths.h"

#include <QJsonObject>

namespace tw::cli {

namespace {

const QString To = QStringLiteral("to");
const QString InPlace = QStringLiteral("in-place");

// Without --to the value is empty and fails the same test, which makes the option required. Letter
// case counts: "Short" is refused.
bool shortChosen(const QCommandLineParser& parser)
{
    const QString format = parser.value(To);
    if (format != QLatin1String("short") && format != QLatin1String("long"))
        throw UsageError(messages::FormatNotKnown);
    return format == QLatin1String("short");
}

// A file replaced in place keeps a version, as a Save does. The setup is written first; a history that
// cannot be used is said once and the files are converted all the same.
class InPlaceHistory
{
public:
    explicit InPlaceHistory(const QString& programDir, const QCommandLineParser& parser)
        : m_programDir(programDir), m_parser(parser)
    {
    }

    // The history is opened at the first file replaced, so a run that replaces none never touches
    // it. If opening fails, m_off keeps later files from trying and warning again. A failure to
    // record one file is different: it is warned of for that file, and the next is still tried.
    // The session is not involved, so neither changes its status.
    void record(const QString& path, const QByteArray& bytes, int16_t mod)
    {
        if (m_off)
            return;
        if (!m_db) {
            QString error;
            m_db = openHistory(m_parser, error);
            if (!m_db) {
                m_off = true;
                warnOnStderr(error);
                return;
            }
            m_recorder.emplace(*m_db, m_programDir);
        }
        const history::Recorded recorded = m_recorder->recordSave(path, bytes, mod);
        if (recorded.failed())
            warnOnStderr(path + QStringLiteral(": saved, but its history could not be recorded: ") + recorded.error);
    }

private:
    QString m_programDir;
    // Kept by reference because the history is opened late; the parser has to outlive this object.
    const QCommandLineParser& m_parser;
    std::unique_ptr<history::HistoryDatabase> m_db;
    // Made from the database in m_db and declared after it, so it is destroyed first.
    std::optional<history::VersionRecorder> m_recorder;
    bool m_off = false;
};

int runConvert(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const bool toShort = shortChosen(parser);
    const std::optional<QString> directory = outputDirectory(parser);
    // True in the two wrong cases: -o and --in-place both given, or neither. Exactly one of them
    // makes the two sides differ.
    if (directory.has_value() == parser.isSet(InPlace))
        throw UsageError(messages::ConvertNeedsATarget);
    InPlaceHistory history(session.programDir(), parser);
    // targets runs parallel to files: targets[i] is where files[i] goes. With -o the names are
    // passed through unchanged; in place the target is the file itself.
    const QStringList targets =
        directory ? plannedOutputs(*directory, files, [](const QString& name) { return name; }) : files;
    const bool json = jsonChosen(parser);
    BatchWriter writer;
    QByteArray results; // printed once the batch is on disk
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        const std::optional<SetupDocument> document = session.open(path);
        // The session has already reported the file and set the status, so it is enough to go on
        // with the next.
        if (!document)
            continue;
        // As Save: the default setups are never written over.
        if (fileops::isDefaultSetupName(document->SetupFileName)) {
            session.fail(path, messages::DefaultNeverOverwritten);
            continue;
        }
        const std::variant<QByteArray, UserMessage> encoded = document::encodedSetup(*document, toShort);
        // The variant holds either the bytes or the message why the setup cannot be encoded; in
        // the second case nothing has been written for this file.
        if (const UserMessage* failure = std::get_if<UserMessage>(&encoded)) {
            session.fail(path, failure->text);
            continue;
        }
        const QByteArray& bytes = std::get<QByteArray>(encoded);
        QString written;
        if (!writer.write(targets[i], bytes, &written)) {
            // The line names the target, not the input, because its words speak of the file at
            // that place.
            session.fail(targets[i], messages::NotWritten);
            continue;
        }
        // Recorded only after the write succeeded, so the history gets no version that never
        // reached the file. With -o the input is left alone and nothing is recorded.
        if (!directory)
            history.record(targets[i], bytes, document->ModIndex);
        // The format is read from the bytes written, not from --to, because some setups keep
        // theirs whatever was asked for. "written" can differ from the target in letter case,
        // where a file of that name was already there.
        if (json)
            results += jsonLine({{QStringLiteral("file"), path},
                                 {QStringLiteral("written"), written},
                                 {QStringLiteral("format"),
                                  SetupImage(bytes).isLong() ? QStringLiteral("long") : QStringLiteral("short")}});
    }
    // One sync covers the whole batch, so its error cannot be tied to a file and is reported for a
    // folder: that of -o, or in place that of the first input. The results are still printed, but
    // the status becomes ExitFileFailed.
    if (!writer.sync())
        session.fail(directory.value_or(paths::directoryOf(files.first())), messages::NotSynced);
    session.write(results);
    return session.status();
}

} // namespace

Subcommand convertCommand()
{
    Subcommand command;
    command.name = QStringLiteral("convert");
    command.summary = QStringLiteral("Write setups in the short or the long format.");
    command.description =
        QStringLiteral("Writes the bytes Save would write after Save As Format chose --to: 1965 and 1967\n"
                       "setups take that format, the others keep theirs. Each file is replaced whole,\n"
                       "into -o DIR or --in-place; the default setups are never written over.");
    command.options = {
        QCommandLineOption(To, QStringLiteral("The format to write: short or long."), QStringLiteral("short|long")),
        outputOption(), QCommandLineOption(InPlace, QStringLiteral("Replace each file by its converted bytes.")),
        historyDbOption()};
    command.run = runConvert;
    return command;
}

} // namespace tw::cli
