/*
 * Computes a gearing sheet for each file and prints it as a caption with a table, or as a JSON
 * object with one entry per gear. The units are read once and copied into both callbacks of the
 * per-file printer, which compute the sheet from the document they are given. Text is made in the
 * C locale, so decimal signs do not depend on the machine. In JSON, a value that a gear lacks
 * becomes null.
 */
#include "cli/DisplayOptions.h"
#include "cli/JsonOutput.h"
#include "cli/PerFileOutput.h"
#include "cli/Subcommand.h"

#include "core/gearing/GearingSheet.h"
#include "core/gearing/GearingSheetText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

namespace tw::cli {

namespace {

// The sheet's numbers come from single-precision values: each prints as its float's shortest text.
template <typename T> QJsonValue orNull(const std::optional<T>& value)
{
    // An absent value still gives its key, so a reader finds the same keys for every gear and
    // tests for null. Both branches are wrapped as QJsonValue because the conditional needs one
    // common type.
    return value ? QJsonValue(storedNumber(static_cast<double>(*value))) : QJsonValue(QJsonValue::Null);
}

QJsonObject jsonOf(const gearing::GearingSheet& sheet)
{
    QJsonArray gears;
    for (const gearing::GearingRow& row : sheet.gears) {
        // The band is one nested object or null, so its two ends are present or absent together.
        // They are written as they stand, without the float shortening that orNull applies.
        const QJsonValue band = row.band ? QJsonValue(QJsonObject{{QStringLiteral("from"), row.band->from},
                                                                  {QStringLiteral("to"), row.band->to}})
                                         : QJsonValue(QJsonValue::Null);
        gears.append(QJsonObject{{QStringLiteral("gear"), row.gear},
                                 {QStringLiteral("gear_set"), row.gearSet},
                                 {QStringLiteral("ratio"), orNull(row.ratio)},
                                 {QStringLiteral("overall"), orNull(row.overall)},
                                 {QStringLiteral("top_speed"), orNull(row.topSpeed)},
                                 {QStringLiteral("band"), band},
                                 {QStringLiteral("shift_at"), orNull(row.shiftAt)},
                                 {QStringLiteral("drop_to"), orNull(row.dropTo)},
                                 {QStringLiteral("speed_at_shift"), orNull(row.speedAtShift)}});
    }
    // The unit of the speeds is carried in "speed_unit", since the keys of the gears stay the same
    // for mph and km/h.
    return QJsonObject{{QStringLiteral("mod"), sheet.modName},
                       {QStringLiteral("chassis"), sheet.chassisName},
                       {QStringLiteral("formula"), sheet.formulaName.trimmed()},
                       {QStringLiteral("max_rpm"), storedNumber(sheet.maxRpm)},
                       {QStringLiteral("speed_unit"), sheet.metric ? QStringLiteral("km/h") : QStringLiteral("mph")},
                       {QStringLiteral("gears"), gears}};
}

int runGears(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    // Read ahead of the files, so an unknown unit ends the run before a sheet is computed.
    const bool metric = metricChosen(parser);
    return printPerFile(
        session, parser, files,
        [metric](const SetupDocument& document) {
            const QLocale c = QLocale::c();
            const gearing::GearingSheet sheet = gearing::computeGearingSheet(document, metric);
            // The table ends each of its lines with a line end.
            QStringList lines = gearing::gearingSheetTable(sheet, c).split('\n');
            // Splitting "a\nb\n" gives "a", "b" and an empty text; that last entry is dropped.
            // This relies on the closing line end: without it the last gear would be removed
            // instead.
            lines.removeLast();
            // Prepended after the split, so the caption becomes a line of its own above the
            // table's header.
            lines.prepend(gearing::gearingSheetCaption(sheet, c));
            return lines;
        },
        [metric](const SetupDocument& document) { return jsonOf(gearing::computeGearingSheet(document, metric)); });
}

} // namespace

Subcommand gearsCommand()
{
    Subcommand command;
    command.name = QStringLiteral("gears");
    command.summary = QStringLiteral("Print the gearing sheet of each file.");
    command.description =
        QStringLiteral("Prints the gearing sheet of the Tools menu for each file: the car and its maximum\n"
                       "rpm, then a header line and one tab-separated line per gear: gear set, ratio,\n"
                       "overall ratio, top speed, the 90% torque band, the upshift rpm that keeps the most\n"
                       "drive, the rpm it drops to and the speed at the shift.");
    command.options = {unitsOption()};
    command.run = runGears;
    return command;
}

} // namespace tw::cli
