// What the race engineer's subcommands (fuel, numbers, clinic) share beside the per-file output: a
// number option read strictly.
#pragma once

#include "cli/PerFileOutput.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tw::cli {

// The option's value as a number; nothing when it is not given; UsageError when it is not a number.
std::optional<double> numberOption(const QCommandLineParser& parser, const QString& name);

} // namespace tw::cli
