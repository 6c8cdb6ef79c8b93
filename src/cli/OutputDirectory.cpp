/*
 * Defines -o, also spelled --output, and reads the folder it names.
 */
#include "cli/OutputDirectory.h"

#include "cli/Subcommand.h"

#include <QFileInfo>

namespace tw::cli {

namespace {
const QString Output = QStringLiteral("o");
} // namespace

QCommandLineOption outputOption()
{
    return QCommandLineOption({Output, QStringLiteral("output")},
                              QStringLiteral("Write into the folder DIR; a file of the same name there is replaced."),
                              QStringLiteral("DIR"));
}

std::optional<QString> outputDirectory(const QCommandLineParser& parser)
{
    if (!parser.isSet(Output))
        return std::nullopt;
    const QString directory = parser.value(Output);
    // The folder has to exist already, as it is not created here. Throwing lets a caller that asks
    // before its loop stop before a file is opened.
    if (!QFileInfo(directory).isDir())
        throw UsageError(QStringLiteral("-o %1: no such folder").arg(directory));
    return directory;
}

} // namespace tw::cli
