#include "cli/DisplayOptions.h"
#include "cli/Subcommand.h"

#include "core/gearing/GearingSheet.h"
#include "core/gearing/GearingSheetText.h"

#include <QLocale>

namespace tw::cli {

namespace {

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
