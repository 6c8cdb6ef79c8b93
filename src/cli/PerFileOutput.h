// The output every per-file command shares: for each file that opens, its lines as text (under a
// "==> path <==" title once there are several, as head does), or with --json one object per line holding
// "file" and the command's own members.
#pragma once

#include "cli/CliSession.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QStringList>
#include <functional>

namespace tw::cli {

using FileLines = std::function<QStringList(const SetupDocument&)>;
using FileJson = std::function<QJsonObject(const SetupDocument&)>;
int printPerFile(CliSession& session, const QCommandLineParser& parser, const QStringList& files,
                 const FileLines& lines, const FileJson& json);

} // namespace tw::cli
