#include "cli/OutputDirectory.h"
#include "cli/Subcommand.h"

#include "core/document/SetupCommands.h"
#include "core/files/TextReport.h"

namespace tw::cli {

namespace {

int runReport(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const std::optional<QString> directory = outputDirectory(parser);
    if (!directory && files.size() > 1)
        throw UsageError(QStringLiteral("the reports of several files need -o DIR"));
    for (const QString& path : files) {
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
            session.write(bytes);
            continue;
        }
        const QString target = reportPath(*directory, document->SetupFileName);
        if (!writeReportFile(target, bytes))
            session.fail(target, QStringLiteral("cannot be written; nothing was written"));
    }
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
