#include "cli/DisplayOptions.h"
#include "cli/Subcommand.h"

#include "core/compare/SetupComparison.h"

namespace tw::cli {

namespace {

int runDiff(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const shown::ShowOptions options = displayChoice(parser);
    const std::optional<SetupDocument> mine = session.open(files[0]);
    const std::optional<SetupDocument> other = session.open(files[1]);
    if (!mine || !other)
        return ExitFailed;
    const shown::Comparison comparison =
        shown::compareShown(shown::shownValues(*mine, options), shown::shownValues(*other, options), options.locale);
    for (const shown::ComparedRow& row : comparison.rows)
        if (row.differs)
            session.print(row.caption + QStringLiteral(": ") + row.mine + QStringLiteral(" -> ") + row.other);
    return comparison.differing > 0 ? ExitFailed : ExitOk;
}

} // namespace

Subcommand diffCommand()
{
    Subcommand command;
    command.name = QStringLiteral("diff");
    command.summary = QStringLiteral("Print the values that differ between two setups.");
    command.description =
        QStringLiteral("Prints every value whose shown text differs, \"Caption: A -> B\", in the window's\n"
                       "order: the comparison of Compare With. Exits with 0 when nothing differs and 1\n"
                       "when something does.");
    command.filesSyntax = QStringLiteral("A B");
    command.minFiles = 2;
    command.maxFiles = 2;
    command.options = displayOptions();
    command.run = runDiff;
    return command;
}

} // namespace tw::cli
