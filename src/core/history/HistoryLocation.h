// Where the history database lives: one file per user in Tunewright's application data folder, or the
// file --history-db names (both programs take it; tests name a temporary one).
#pragma once

#include <QString>
#include <QStringList>

namespace tw::history {

inline const QString DatabaseOption = QStringLiteral("history-db");

// <application data folder of Tunewright>/history.sqlite, the same for the window and the command line.
QString defaultDatabasePath();

struct DatabaseArgument
{
    QStringList rest; // the arguments without the option and its value
    QString path;     // empty without the option
};
// Takes "--history-db FILE" or "--history-db=FILE" out of a program's arguments.
DatabaseArgument takeDatabaseOption(const QStringList& arguments);

} // namespace tw::history
