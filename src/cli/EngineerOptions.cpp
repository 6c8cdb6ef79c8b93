/*
 * Reads a number in the C locale and keeps absence apart from bad text: 1.5 is taken, "1,5"
 * throws.
 */
#include "cli/EngineerOptions.h"

#include "cli/Subcommand.h"

namespace tw::cli {

std::optional<double> numberOption(const QCommandLineParser& parser, const QString& name)
{
    if (!parser.isSet(name))
        return std::nullopt;
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("--%1 takes a number, not %2").arg(name, parser.value(name)));
    return value;
}

} // namespace tw::cli
