/*
 * Makes the text report of each file and sends it to standard output or, with -o, into a folder
 * through a BatchWriter. All targets are planned before the first file is opened, so a name
 * collision stops the run with nothing written. After that a problem with one file is recorded in
 * the session and the loop goes on.
 */
#include "cli/BatchWriter.h"
#include "cli/CliMessages.h"
#include "cli/JsonOutput.h"
#include "cli/OutputDirectory.h"
#include "cli/Subcommand.h"

#include "core/document/SetupCommands.h"
#include "core/files/TextReport.h"
#include "core/platform/Paths.h"

#include <QJsonObject>

namespace tw::cli {

namespace {

int runReport(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const std::optional<QString> directory = outputDirectory(parser);
    if (!directory && files.size() > 1)
        throw UsageError(messages::ReportsNeedAFolder);
    // Parallel to files and planned from all of them, so targets[i] fits files[i] even when
    // earlier files are skipped. Without -o the list is empty and must not be indexed.
    const QStringList targets = directory ? plannedOutputs(*directory, files, reportFileName) : QStringList();
    const bool json = jsonChosen(parser);
    BatchWriter writer;
    QByteArray results; // printed once the batch is on disk
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        const std::optional<SetupDocument> document = session.open(path);
        if (!document)
            continue;
        const std::variant<QByteArray, UserMessage> report = document::textReport(*document);
        if (const UserMessage* failure = std::get_if<UserMessage>(&report)) {
            session.fail(path, failure->text);
            continue;
        }
        const QByteArray& bytes = std::get<QByteArray>(report);
        if (!directory) {
            // The raw bytes go out unchanged; the JSON form has to decode them as UTF-8 because a
            // JSON string holds text.
            session.write(
                json ? jsonLine({{QStringLiteral("file"), path}, {QStringLiteral("report"), QString::fromUtf8(bytes)}})
                     : bytes);
            continue;
        }
        QString written;
        if (!writer.write(targets[i], bytes, &written))
            session.fail(targets[i], messages::NotWritten);
        else if (json)
            results += jsonLine({{QStringLiteral("file"), path}, {QStringLiteral("written"), written}});
    }
    // The lines collected in results wait until sync has run, so no path is announced while its
    // file may still be on the way to the disk.
    if (!writer.sync())
        session.fail(directory.value_or(QString()), messages::NotSynced);
    session.write(results);
    return session.status();
}

} // namespace

Subcommand reportCommand()
{
    Subcommand command;
    command.name = QStringLiteral("report");
    command.summary = QStringLiteral("Write the text report of Export Text File.");
    command.description =
        QStringLiteral("Writes the text report, byte for byte what Export Text File writes: to standard\n"
                       "output for one file, or with -o into DIR under the name the export gives it.");
    command.options = {outputOption()};
    command.run = runReport;
    return command;
}

} // namespace tw::cli
