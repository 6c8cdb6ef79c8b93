/*
 * Finds, opens and reports on the setup history for the commands that use it. The path comes from
 * the command line or the default location, and the caller owns the opened database.
 */
#include "cli/HistoryStore.h"

#include "core/history/HistoryLocation.h"

#include <QFile>

namespace tw::cli {

QCommandLineOption historyDbOption()
{
    return QCommandLineOption(history::DatabaseOption,
                              QStringLiteral("Keep the setup history in FILE instead of the user's own."),
                              QStringLiteral("FILE"));
}

std::unique_ptr<history::HistoryDatabase> openHistory(const QCommandLineParser& parser, QString& error)
{
    const QString path =
        parser.isSet(history::DatabaseOption) ? parser.value(history::DatabaseOption) : history::defaultDatabasePath();
    std::unique_ptr<history::HistoryDatabase> db = history::HistoryDatabase::open(path, error);
    // The error holds the reason from open and is wrapped into a full sentence; the old text is
    // read before it is overwritten.
    if (!db)
        error = QStringLiteral("the setup history in %1 cannot be used: %2").arg(path, error);
    return db;
}

void warnOnStderr(const QString& text)
{
    QFile err;
    // Wrapping the existing stream does not take ownership, so stderr stays open when the QFile
    // goes.
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.write(QStringLiteral("tunewright-cli: %1\n").arg(text).toUtf8());
}

} // namespace tw::cli
