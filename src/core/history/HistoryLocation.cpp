/*
 * Settles which history file a program run uses: the shared default, or the one taken from the
 * arguments before the rest are parsed.
 */
#include "core/history/HistoryLocation.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace tw::history {

QString defaultDatabasePath()
{
    // The command line has a name of its own; the folder is the window program's.
    const QString own = QCoreApplication::applicationName();
    // Qt builds the folder from the application name, so the name is swapped for the lookup and
    // then put back.
    QCoreApplication::setApplicationName(QStringLiteral("Tunewright"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(own);
    return folder + QStringLiteral("/history.sqlite");
}

DatabaseArgument takeDatabaseOption(const QStringList& arguments)
{
    DatabaseArgument taken;
    const QString option = QStringLiteral("--") + DatabaseOption;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The option as the last argument has no value to take and stays in rest. Given twice, the
        // later path wins.
        if (argument == option && i + 1 < arguments.size())
            taken.path = arguments[++i];
        else if (argument.startsWith(option + '='))
            taken.path = argument.mid(option.size() + 1);
        else
            taken.rest << argument;
    }
    return taken;
}

} // namespace tw::history
