#include "cli/DisplayOptions.h"
#include "cli/JsonOutput.h"
#include "cli/Subcommand.h"

#include "core/compare/QuantityKeys.h"
#include "core/compare/SetupComparison.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tw::cli {

namespace {

QJsonObject rowJson(const shown::ComparedRow& row, const shown::ShownValue& value)
{
    const shown::CaptionParts caption = shown::captionParts(row.caption);
    return {{QStringLiteral("key"), shown::quantityKey(value)},
            {QStringLiteral("caption"), caption.name},
            {QStringLiteral("unit"), caption.unit},
            {QStringLiteral("a"), row.mine.trimmed()},
            {QStringLiteral("b"), row.other.trimmed()}};
}

int runDiff(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const shown::ShowOptions options = displayChoice(parser);
    const std::optional<SetupDocument> mine = session.open(files[0]);
    const std::optional<SetupDocument> other = session.open(files[1]);
    if (!mine || !other)
        return session.status();
    const std::vector<shown::ShownValue> mineShown = shown::shownValues(*mine, options);
    const shown::Comparison comparison =
        shown::compareShown(mineShown, shown::shownValues(*other, options), options.locale);
    QJsonArray rows;
    for (const shown::ComparedRow& row : comparison.rows) {
        if (!row.differs)
            continue;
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
