/*
 * Compares two setup files by the text their values are shown with and reports the rows that
 * differ, as lines or as one JSON object. Both documents get the same display options, so a
 * difference in units or decimals cannot arise from the display itself. The run function pairs the
 * shown values, walks the rows and marks the session when something differs. The exit code is read
 * from the session at each way out, so a failure or a difference has to be recorded there first.
 */
#include "cli/DisplayOptions.h"
#include "cli/JsonOutput.h"
#include "cli/Subcommand.h"

#include "core/compare/SetupComparison.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tw::cli {

namespace {

QJsonObject rowJson(const compare::ComparedRow& row, const compare::ShownValue& value)
{
    return {{QStringLiteral("key"), value.key},
            {QStringLiteral("caption"), value.name},
            {QStringLiteral("unit"), value.unit},
            {QStringLiteral("a"), row.mine.trimmed()},
            {QStringLiteral("b"), row.other.trimmed()}};
}

int runDiff(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const compare::ShowOptions options = displayChoice(parser);
    const std::optional<SetupDocument> mine = session.open(files[0]);
    // Opened before either result is tested, so a bad first file does not keep the second from
    // being tried.
    const std::optional<SetupDocument> other = session.open(files[1]);
    if (!mine || !other)
        return session.status();
    const std::vector<compare::ShownValue> mineShown = compare::shownValues(*mine, options);
    const compare::Comparison comparison =
        compare::compareShown(mineShown, compare::shownValues(*other, options), options.locale);
    QJsonArray rows;
    for (const compare::ComparedRow& row : comparison.rows) {
        // Equal rows are left out of both outputs; without differences the JSON still comes, with
        // an empty "rows" array.
        if (!row.differs)
            continue;
        // The quantity of a row indexes the first file's shown values, so mineShown must be the
        // very list that was compared. Key, caption and unit come from it for both sides.
        if (jsonChosen(parser))
            rows.append(rowJson(row, mineShown[static_cast<size_t>(row.quantity)]));
        else
            session.print(row.caption + QStringLiteral(": ") + row.mine.trimmed() + QStringLiteral(" -> ") +
                          row.other.trimmed());
    }
    if (jsonChosen(parser))
        session.write(jsonLine({{QStringLiteral("a"), files[0]},
                                {QStringLiteral("b"), files[1]},
                                {QStringLiteral("differing"), comparison.differing},
                                {QStringLiteral("rows"), rows}}));
    if (comparison.differing > 0)
        session.markDiffers();
    return session.status();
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
    command.filesName = QStringLiteral("A B");
    command.filesHelp = QStringLiteral("The two setup files.");
    command.minFiles = 2;
    command.maxFiles = 2;
    command.options = displayOptions();
    command.run = runDiff;
    return command;
}

} // namespace tw::cli
