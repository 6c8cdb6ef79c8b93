// --units and --fine: the Display Option and Fine Adjust of the window, for the subcommands that print
// values as the window shows them. Texts are always in the C locale.
#pragma once

#include "compare/ShownValues.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

namespace tw::cli {

QList<QCommandLineOption> displayOptions();
// UsageError for units other than english and metric.
shown::ShowOptions displayChoice(const QCommandLineParser& parser);

} // namespace tw::cli
