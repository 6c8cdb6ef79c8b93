/*
 * Builds the --units and --fine options and turns the parsed command line into the indexes that
 * the display code takes. A subcommand must register an option here before it reads it through the
 * matching function.
 */
#include "cli/DisplayOptions.h"

#include "cli/CliMessages.h"
#include "cli/Subcommand.h"

namespace tw::cli {

namespace {
const QString Units = QStringLiteral("units");
const QString Fine = QStringLiteral("fine");
} // namespace

QCommandLineOption unitsOption()
{
    return QCommandLineOption(Units, QStringLiteral("Show values in english (the default) or metric units."),
                              QStringLiteral("english|metric"), QStringLiteral("english"));
}

QList<QCommandLineOption> displayOptions()
{
    return {unitsOption(), QCommandLineOption(Fine, QStringLiteral("Show the decimals of Fine Adjust."))};
}

bool metricChosen(const QCommandLineParser& parser)
{
    const QString units = parser.value(Units);
    // The match is exact, so "Metric" is refused; leaving the option out yields its default
    // "english" and passes.
    if (units != QLatin1String("metric") && units != QLatin1String("english"))
        throw UsageError(messages::unitsNotKnown(units));
    return units == QLatin1String("metric");
}

compare::ShowOptions displayChoice(const QCommandLineParser& parser)
{
    compare::ShowOptions options;
    // With --units metric and no --fine the indexes become 1 and 0.
    options.unitsIndex = metricChosen(parser) ? 1 : 0;
    options.fineDisplayIndex = parser.isSet(Fine) ? 1 : 0;
    return options;
}

} // namespace tw::cli
