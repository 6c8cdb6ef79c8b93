/*
 * Checks each file against the tables of its mod and prints one verdict per file, as a text line
 * or a JSON object. A file that can be read but has problems is marked with markDiffers, apart
 * from one that cannot be handled, which is skipped or recorded as failed. The exit status is
 * taken from the session once the loop is done.
 */
#include "cli/CliMessages.h"
#include "cli/JsonOutput.h"
#include "cli/Subcommand.h"

#include "core/files/SetupValidation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <new>

namespace tw::cli {

namespace {

QStringList problemsOf(CliSession& session, const CliSession::ReadSetup& file)
{
    // A file of the wrong size gets this one problem and no value checks, since its fields cannot
    // be relied on to lie where the tables expect them.
    if (file.read.reason == document::ReadReason::WrongSize)
        return {messages::readProblem(file.read)};
    const document::ModData& data = session.modData(file.mod);
    return fileops::valueProblems(file.read.image, file.read.fileTitle, file.mod, data.setup.table, data.gears);
}

int runValidate(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const bool json = jsonChosen(parser);
    for (const QString& path : files) {
        // The try block sits inside the loop so that running out of memory on one file leaves the
        // others to be checked. Other exceptions are not caught here and end the whole run.
        try {
            const std::optional<CliSession::ReadSetup> file = session.read(path, true);
            if (!file)
                continue;
            const QStringList problems = problemsOf(session, *file);
            if (!problems.isEmpty())
                session.markDiffers();
            // Both forms come from the same list: an empty one gives "ok", while two problems A
            // and B give "FILE: A; B" as text and an array of two strings in JSON.
            if (json)
                session.write(jsonLine({{QStringLiteral("file"), path},
                                        {QStringLiteral("ok"), problems.isEmpty()},
                                        {QStringLiteral("problems"), QJsonArray::fromStringList(problems)}}));
            else
                session.print(path + QStringLiteral(": ") +
                              (problems.isEmpty() ? QStringLiteral("ok") : problems.join(QStringLiteral("; "))));
        } catch (const std::bad_alloc&) {
            // One file's problem; the batch goes on.
            session.fail(path, messages::readProblem(document::ReadReason::CannotBeRead));
        }
    }
    return session.status();
}

} // namespace

Subcommand validateCommand()
{
    Subcommand command;
    command.name = QStringLiteral("validate");
    command.summary = QStringLiteral("Check setup files against their mod's limits.");
    command.description =
        QStringLiteral("Prints \"FILE: ok\", or \"FILE: \" and each problem: a wrong size, a value outside\n"
                       "its limits or off its step grid, a gear set outside the gear table, a drivetrain\n"
                       "value not on its list, a gear ratio that is not its gear set's. A file that is no\n"
                       "setup file, or whose mod cannot be told, is a problem on standard error.");
    command.run = runValidate;
    return command;
}

} // namespace tw::cli
