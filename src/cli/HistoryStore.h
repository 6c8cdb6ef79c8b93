// --history-db FILE and the history database the history and convert commands open with it.
#pragma once

#include "core/history/HistoryDatabase.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <memory>

namespace tw::cli {

QCommandLineOption historyDbOption();
// The file --history-db names, else the user's own; nothing, with the reason, when it cannot be used.
std::unique_ptr<history::HistoryDatabase> openHistory(const QCommandLineParser& parser, QString& error);
// "tunewright-cli: text" on standard error, for a history problem that leaves the run's result as it is.
void warnOnStderr(const QString& text);

} // namespace tw::cli
