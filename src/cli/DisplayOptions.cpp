#include "cli/DisplayOptions.h"

#include "cli/Subcommand.h"

namespace tw::cli {

namespace {
const QString Units = QStringLiteral("units");
const QString Fine = QStringLiteral("fine");
} // namespace

QList<QCommandLineOption> displayOptions()
{
    return {QCommandLineOption(Units, QStringLiteral("Show values in english (the default) or metric units."),
                               QStringLiteral("english|metric"), QStringLiteral("english")),
            QCommandLineOption(Fine, QStringLiteral("Show the decimals of Fine Adjust."))};
}

shown::ShowOptions displayChoice(const QCommandLineParser& parser)
{
    shown::ShowOptions options;
    const QString units = parser.value(Units);
    if (units == QLatin1String("metric"))
        options.unitsIndex = 1;
    else if (units != QLatin1String("english"))
        throw UsageError(QStringLiteral("--units takes english or metric, not %1").arg(units));
    options.fineDisplayIndex = parser.isSet(Fine) ? 1 : 0;
    return options;
}

} // namespace tw::cli
