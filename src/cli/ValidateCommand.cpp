#include "cli/Subcommand.h"

#include "core/files/SetupValidation.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"

namespace tw::cli {

namespace {

QStringList problemsOf(CliSession& session, const QString& path, const QByteArray& bytes)
{
    const QString fileProblem = fileops::fileProblem(bytes);
    if (!fileProblem.isEmpty())
        return {fileProblem};
    const SetupImage image(bytes);
    const QString title = paths::fileName(path);
    QString reason;
    const std::optional<int16_t> mod = session.modOf(title, image, reason);
    if (!mod)
        return {QStringLiteral("mod not detectable: ") + reason};
    const document::ModData& data = session.modData(*mod);
    return fileops::valueProblems(image, title, *mod, data.setup.table, data.gears);
}

int runValidate(CliSession& session, const QCommandLineParser&, const QStringList& files)
{
    for (const QString& path : files) {
        const files::FileRead read = files::readFileAtMost(path, format::LongLength);
        if (read.fault == files::ReadFault::TooLarge) {
            session.markFailed();
            session.print(path + QStringLiteral(": ") + fileops::sizeProblem(read.size));
            continue;
        }
        if (!read) {
            session.fail(path, files::readFaultText(read.fault));
            continue;
        }
        const QStringList problems = problemsOf(session, path, read.bytes);
        if (!problems.isEmpty())
            session.markFailed();
        session.print(path + QStringLiteral(": ") +
                      (problems.isEmpty() ? QStringLiteral("ok") : problems.join(QStringLiteral("; "))));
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
        QStringLiteral("Prints \"FILE: ok\", or \"FILE: \" and each problem: not a setup file, a wrong size,\n"
                       "a mod that cannot be told, a value outside its limits or off its step grid, a\n"
                       "gear set outside the gear table, a drivetrain value not on its list, a gear\n"
                       "ratio that is not its gear set's. Exits with 1 when a file has a problem.");
    command.run = runValidate;
    return command;
}

} // namespace tw::cli
