// --units and --fine: the Display Option and Fine Adjust of the window, for the subcommands that print
// values as the window shows them. Texts are always in the C locale.
#pragma once

#include "core/compare/ShownValues.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

namespace tw::cli {

QCommandLineOption unitsOption();
// --units and --fine.
QList<QCommandLineOption> displayOptions();
// True for --units metric; UsageError for units other than english and metric.
bool metricChosen(const QCommandLineParser& parser);
// UsageError for units other than english and metric.
compare::ShowOptions displayChoice(const QCommandLineParser& parser);

} // namespace tw::cli
