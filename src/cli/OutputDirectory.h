// -o DIR: the existing folder that report and convert write into.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>

namespace tw::cli {

QCommandLineOption outputOption();
// The folder -o names; nothing without -o. UsageError when it is no folder.
std::optional<QString> outputDirectory(const QCommandLineParser& parser);

} // namespace tw::cli
