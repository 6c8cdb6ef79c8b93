#include "cli/CliRun.h"
#include "cli/CliSession.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunewright-cli"));
    try {
        return tw::cli::runCli(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        // A data file of the program folder that cannot be read: no file of that mod can be handled.
        std::fprintf(stderr, "tunewright-cli: %s\n", error.what());
        return tw::cli::ExitFileFailed;
    }
}
