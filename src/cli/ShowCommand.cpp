/*
 * Lists the shown values of each file as captioned text lines or as a JSON array under "values".
 * The display options are read once and apply to every file, and printPerFile picks the form. Both
 * forms take their rows from shownValues and leave out those not marked as shown, so they list the
 * same rows in the same order.
 */
#include "cli/DisplayOptions.h"
#include "cli/JsonOutput.h"
#include "cli/PerFileOutput.h"
#include "cli/Subcommand.h"

#include "core/compare/ShownValues.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tw::cli {

namespace {

QJsonArray shownRowsJson(const std::vector<compare::ShownValue>& values)
{
    QJsonArray rows;
    // The list also holds rows that are not shown, so its size can be larger than the array's;
    // with no shown row the array is empty.
    for (const compare::ShownValue& value : values)
        if (value.shown)
            rows.append(shownValueJson(value));
    return rows;
}

int runShow(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const compare::ShowOptions options = displayChoice(parser);
    return printPerFile(
        session, parser, files,
        [&options](const SetupDocument& document) {
            QStringList lines;
            // The text is trimmed because it may carry padding: a caption "Fuel" with the text "
            // 12.5" gives "Fuel: 12.5".
            for (const compare::ShownValue& value : compare::shownValues(document, options))
                if (value.shown)
                    lines << value.caption + QStringLiteral(": ") + value.text.trimmed();
            return lines;
        },
        [&options](const SetupDocument& document) {
            return QJsonObject{{QStringLiteral("values"), shownRowsJson(compare::shownValues(document, options))}};
        });
}

} // namespace

Subcommand showCommand()
{
    Subcommand command;
    command.name = QStringLiteral("show");
    command.summary = QStringLiteral("Print every value the window shows.");
    command.description =
        QStringLiteral("Prints every value the window shows, one \"Caption: value\" per line, with the\n"
                       "window's captions and texts (in the C locale): the chassis values, the gear rows\n"
                       "the car has, the differential, both angles, the clutches, both locking\n"
                       "percentages, the mod, the chassis and the formula.");
    command.options = displayOptions();
    command.run = runShow;
    return command;
}

} // namespace tw::cli
