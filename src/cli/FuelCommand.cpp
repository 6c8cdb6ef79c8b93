/*
 * Turns the race given on the command line into a fuel request and prints the resulting plan for
 * the setup file. The request is built and checked once, before a file is handed to the per-file
 * printer, so a usage error comes ahead of output. The printer gets two callbacks, one for text
 * lines and one for JSON, and both compute their plan through the same lambda. Request and options
 * are captured by reference and live until the run function returns.
 */
#include "cli/DisplayOptions.h"
#include "cli/EngineerOptions.h"
#include "cli/Subcommand.h"

#include "core/engineer/FuelPlan.h"

#include <QJsonArray>

namespace tw::cli {

namespace {

const QString Laps = QStringLiteral("laps");
const QString Minutes = QStringLiteral("minutes");
const QString LapTime = QStringLiteral("lap-time");
const QString PerLap = QStringLiteral("per-lap");
const QString Reserve = QStringLiteral("reserve");

engineer::FuelRequest requestOf(const QCommandLineParser& parser)
{
    engineer::FuelRequest request;
    const std::optional<double> laps = numberOption(parser, Laps);
    const std::optional<double> minutes = numberOption(parser, Minutes);
    const std::optional<double> lapTime = numberOption(parser, LapTime);
    // Equal answers mean that both lengths were given or neither was; each case is refused, so
    // from here exactly one of them holds a value.
    if (laps.has_value() == minutes.has_value())
        throw UsageError(QStringLiteral("Give the race as --laps N, or as --minutes M with --lap-time S"));
    // The presence test comes first because the lap time is dereferenced right after it. A lap
    // time of zero or below never reaches the conversion from minutes. With --laps the lap time
    // has no use, though text that is no number was already refused above.
    if (minutes && !(lapTime && *lapTime > 0.0))
        throw UsageError(QStringLiteral("--minutes needs --lap-time in seconds above zero"));
    // Either form ends as a number of laps: --laps 20 is taken as it is, while --minutes 30
    // --lap-time 90 goes through lapsInMinutes(30, 90).
    request.laps = laps ? *laps : engineer::lapsInMinutes(*minutes, *lapTime);
    const std::optional<double> perLap = numberOption(parser, PerLap);
    if (!perLap)
        throw UsageError(QStringLiteral("--per-lap is needed: the fuel one lap uses"));
    request.perLap = *perLap;
    // Without --reserve one extra lap is asked for; --reserve 0 counts as given and stays zero.
    request.reserveLaps = numberOption(parser, Reserve).value_or(1.0);
    // Ranges are judged by the engineer code on the finished request, and an empty text means that
    // it is accepted. Its wording goes to the user as the usage error.
    const QString problem = engineer::fuelRequestProblem(request);
    if (!problem.isEmpty())
        throw UsageError(problem);
    return request;
}

int runFuel(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    const engineer::FuelRequest request = requestOf(parser);
    compare::ShowOptions options;
    // Just the units are taken over, since this command does not register --fine; the other
    // options keep their defaults.
    options.unitsIndex = metricChosen(parser) ? 1 : 0;
    auto planOf = [&](const SetupDocument& document) {
        return engineer::planFuel(document, request, options.unitsIndex);
    };
    return printPerFile(
        session, parser, files,
        [&](const SetupDocument& document) { return engineer::fuelPlanLines(document, planOf(document), options); },
        [&](const SetupDocument& document) {
            // Kept in a variable so that the JSON numbers and the text lines beside them come from
            // one and the same plan.
            const engineer::FuelPlan plan = planOf(document);
            return QJsonObject{{QStringLiteral("lapsToRun"), plan.lapsToRun},
                               {QStringLiteral("neededGallons"), plan.neededGallons},
                               {QStringLiteral("fuelLevelGallons"), plan.level},
                               {QStringLiteral("shortLaps"), plan.shortLaps},
                               {QStringLiteral("stops"), plan.stops},
                               {QStringLiteral("lines"),
                                QJsonArray::fromStringList(engineer::fuelPlanLines(document, plan, options))}};
        });
}

} // namespace

Subcommand fuelCommand()
{
    Subcommand command;
    command.name = QStringLiteral("fuel");
    command.summary = QStringLiteral("Print the fuel to load for a race.");
    command.description =
        QStringLiteral("Prints the fuel to load for a race, as Tools > Race Engineer > Fuel shows it: the\n"
                       "laps to run with the reserve, the fuel they need, the Fuel Level to load (rounded\n"
                       "up to the car's fuel step, at most its tank) and, when one tank is not enough, how\n"
                       "many laps it falls short. The fuel per lap is in gallons, or litres with --units\n"
                       "metric.");
    command.maxFiles = 1;
    command.filesSyntax = QStringLiteral("FILE");
    command.options = {
        QCommandLineOption(Laps, QStringLiteral("Race length in laps."), QStringLiteral("N")),
        QCommandLineOption(Minutes, QStringLiteral("Race length in minutes (with --lap-time)."), QStringLiteral("M")),
        QCommandLineOption(LapTime, QStringLiteral("Lap time in seconds, for --minutes."), QStringLiteral("S")),
        QCommandLineOption(PerLap, QStringLiteral("Fuel one lap uses."), QStringLiteral("X")),
        QCommandLineOption(Reserve, QStringLiteral("Reserve in laps (default 1)."), QStringLiteral("R")),
        unitsOption(),
    };
    command.run = runFuel;
    return command;
}

} // namespace tw::cli
