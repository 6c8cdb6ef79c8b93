#include "cli/DisplayOptions.h"
#include "cli/JsonOutput.h"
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
    return value ? QJsonValue(storedNumber(static_cast<double>(*value))) : QJsonValue(QJsonValue::Null);
}

QByteArray jsonOf(const QString& path, const gearing::GearingSheet& sheet)
{
    QJsonArray gears;
    for (const gearing::GearingRow& row : sheet.gears) {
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
    return jsonLine({{QStringLiteral("file"), path},
                     {QStringLiteral("mod"), sheet.modName},
                     {QStringLiteral("chassis"), sheet.chassisName},
                     {QStringLiteral("formula"), sheet.formulaName.trimmed()},
                     {QStringLiteral("max_rpm"), storedNumber(sheet.maxRpm)},
                     {QStringLiteral("speed_unit"), sheet.metric ? QStringLiteral("km/h") : QStringLiteral("mph")},
                     {QStringLiteral("gears"), gears}});
}

int runGears(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const bool metric = metricChosen(parser);
    const QLocale c = QLocale::c();
    bool first = true;
    for (const QString& path : files) {
        const std::optional<SetupDocument> document = session.open(path);
        if (!document)
            continue;
        const gearing::GearingSheet sheet = gearing::computeGearingSheet(*document, metric);
        if (jsonChosen(parser)) {
            session.write(jsonOf(path, sheet));
            continue;
        }
        // As show does: a title over each file's sheet once there are several.
        if (files.size() > 1) {
            if (!first)
                session.print(QString());
            session.print(QStringLiteral("==> %1 <==").arg(path));
        }
        first = false;
        session.print(gearing::gearingSheetCaption(sheet, c));
        session.write(gearing::gearingSheetTable(sheet, c).toUtf8());
    }
    return session.status();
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
