// -o DIR: the folder report and convert write into, created with its parents. Each input's output keeps
// the input's folder relative to the common parent of all inputs (as cp --parents would below it), so
// that two inputs of one name in different folders never overwrite each other; where two outputs would
// still have one name, the command refuses before anything is written.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tw::cli {

QCommandLineOption outputOption();
// The folder -o names, as given; nothing without -o.
std::optional<QString> outputDirectory(const QCommandLineParser& parser);
// The output path of every input, in their order, named by outputName(input's file name). UsageError
// when two would be one file (names are compared without regard to letter case, as the writer finds
// the files already there).
QStringList plannedOutputs(const QString& directory, const QStringList& inputs,
                           const std::function<QString(const QString&)>& outputName);

} // namespace tw::cli
