#include "cli/BatchWriter.h"
#include "cli/CliMessages.h"
#include "cli/JsonOutput.h"
#include "cli/OutputDirectory.h"
#include "cli/Subcommand.h"

#include "core/document/SetupCommands.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Paths.h"

#include <QJsonObject>

namespace tw::cli {

namespace {

const QString To = QStringLiteral("to");
const QString InPlace = QStringLiteral("in-place");

bool shortChosen(const QCommandLineParser& parser)
{
    const QString format = parser.value(To);
    if (format != QLatin1String("short") && format != QLatin1String("long"))
        throw UsageError(messages::FormatNotKnown);
    return format == QLatin1String("short");
}

int runConvert(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const bool toShort = shortChosen(parser);
    const std::optional<QString> directory = outputDirectory(parser);
    if (directory.has_value() == parser.isSet(InPlace))
        throw UsageError(messages::ConvertNeedsATarget);
    const QStringList targets =
        directory ? plannedOutputs(*directory, files, [](const QString& name) { return name; }) : files;
    const bool json = jsonChosen(parser);
    BatchWriter writer;
    QByteArray results; // printed once the batch is on disk
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        const std::optional<SetupDocument> document = session.open(path);
        if (!document)
            continue;
        // As Save: the default setups are never written over.
        if (fileops::isDefaultSetupName(document->SetupFileName)) {
            session.fail(path, messages::DefaultNeverOverwritten);
            continue;
        }
        const std::variant<QByteArray, UserMessage> encoded = document::encodedSetup(*document, toShort);
        if (const UserMessage* failure = std::get_if<UserMessage>(&encoded)) {
            session.fail(path, failure->text);
            continue;
        }
        const QByteArray& bytes = std::get<QByteArray>(encoded);
        QString written;
        if (!writer.write(targets[i], bytes, &written))
            session.fail(targets[i], messages::NotWritten);
        else if (json)
            results += jsonLine({{QStringLiteral("file"), path},
                                 {QStringLiteral("written"), written},
                                 {QStringLiteral("format"),
                                  SetupImage(bytes).isLong() ? QStringLiteral("long") : QStringLiteral("short")}});
    }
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
        outputOption(), QCommandLineOption(InPlace, QStringLiteral("Replace each file by its converted bytes."))};
    command.run = runConvert;
    return command;
}

} // namespace tw::cli
