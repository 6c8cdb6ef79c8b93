/*
 * Prints the chassis figures of each file, as text lines or as JSON under the key "figures". The
 * work is split in two: printPerFile opens the files and chooses the form, while the two lambdas
 * compute and format the figures of one document.
 */
#include "cli/DisplayOptions.h"
#include "cli/EngineerOptions.h"
#include "cli/Subcommand.h"

#include "core/engineer/ChassisNumbers.h"

namespace tw::cli {

namespace {

int runNumbers(CliSession& session, const QCommandLineParser& parser, const QStringList& files)
{
    compare::ShowOptions options;
    // Index 1 selects metric. Both lambdas capture options by reference, so it has to outlive the
    // printPerFile call, which runs them before it returns.
    options.unitsIndex = metricChosen(parser) ? 1 : 0;
    return printPerFile(
        session, parser, files,
        [&](const SetupDocument& d) { return engineer::chassisNumbersLines(engineer::chassisNumbers(d, options)); },
        [&](const SetupDocument& d) {
            return QJsonObject{
                {QStringLiteral("figures"), engineer::chassisNumbersJson(engineer::chassisNumbers(d, options))}};
        });
}

} // namespace

Subcommand numbersCommand()
{
    Subcommand command;
    command.name = QStringLiteral("numbers");
    command.summary = QStringLiteral("Print the chassis numbers of each file.");
    command.description =
        QStringLiteral("Prints the chassis numbers of Tools > Race Engineer > Chassis Numbers for each file:\n"
                       "the car's mass and fuel load, each corner's sprung load and ride frequency, the\n"
                       "front/rear frequency ratio, the weight and roll stiffness shares and the rake, each\n"
                       "with the band usual for the kind of car. --json adds how each figure is computed.");
    command.options = {unitsOption()};
    command.run = runNumbers;
    return command;
}

} // namespace tw::cli
