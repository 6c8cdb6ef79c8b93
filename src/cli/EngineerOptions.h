// What the race engineer's subcommands (fuel, numbers, clinic) share: a number option read strictly, the
// --json switch, and the per-file title that show and gears print once there are several files.
#pragma once

#include "cli/CliSession.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tw::cli {

// The option's value as a number; nothing when it is not given; UsageError when it is not a number.
std::optional<double> numberOption(const QCommandLineParser& parser, const QString& name);

// For each file that opens: its lines as text (under a "==> path <==" title once there are several), or
// with --json one object per line holding "file" and the members of json().
using EngineerOutput = std::function<QStringList(const SetupDocument&)>;
using EngineerJson = std::function<QJsonObject(const SetupDocument&)>;
int printPerFile(CliSession& session, const QCommandLineParser& parser, const QStringList& files,
                 const EngineerOutput& lines, const EngineerJson& json);

} // namespace tw::cli
