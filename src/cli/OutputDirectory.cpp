/*
 * Maps each input path to an output path below the folder that -o names, without touching the disk
 * itself. The inputs' folders are made absolute, their common parent is cut off, and what is left
 * is rebuilt below the output folder. The whole plan is made in one go, so a collision is thrown
 * before a caller has a path to write to.
 */
#include "cli/OutputDirectory.h"

#include "cli/CliMessages.h"
#include "cli/Subcommand.h"

#include "core/platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace tw::cli {

namespace {

const QString Output = QStringLiteral("o");

QString absoluteFolderOf(const QString& path)
{
    // Absolute and cleaned, so that "a/../b" and "b" split into the same parts and compare equal
    // below.
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

// The longest folder that holds all of them.
QString commonParent(const QStringList& folders)
{
    // The list must not be empty, since first() needs an element; plannedOutputs returns early for
    // that case.
    QStringList common = folders.first().split(u'/');
    for (const QString& folder : folders) {
        const QStringList parts = folder.split(u'/');
        qsizetype same = 0;
        // Whole path parts are compared, not characters: /s/spa and /s/spa67 share /s, where a
        // plain prefix would give /s/spa.
        while (same < common.size() && same < parts.size() && common[same] == parts[same])
            ++same;
        common = common.mid(0, same);
    }
    return common.join(u'/');
}

} // namespace

QCommandLineOption outputOption()
{
    return QCommandLineOption({Output, QStringLiteral("output")},
                              QStringLiteral("Write into the folder DIR (created where missing), keeping the inputs' "
                                             "folders below their common parent; a file of the same name there is "
                                             "replaced."),
                              QStringLiteral("DIR"));
}

std::optional<QString> outputDirectory(const QCommandLineParser& parser)
{
    if (!parser.isSet(Output))
        return std::nullopt;
    return parser.value(Output);
}

QStringList plannedOutputs(const QString& directory, const QStringList& inputs,
                           const std::function<QString(const QString&)>& outputName)
{
    if (inputs.isEmpty())
        return {};
    QStringList folders;
    folders.reserve(inputs.size());
    for (const QString& input : inputs)
        folders << absoluteFolderOf(input);
    const QString parent = commonParent(folders);
    QStringList outputs;
    outputs.reserve(inputs.size());
    QHash<QString, qsizetype> taken; // lower-case output -> input index
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // With the parent /s, the folder /s/monza leaves "/monza", and skipping empty sections
        // drops the leading slash to give "monza". A file directly in the parent leaves an empty
        // string and goes straight into the output folder.
        const QString below = folders[i].mid(parent.size()).section(u'/', 0, -1, QString::SectionSkipEmpty);
        const QString folder = below.isEmpty() ? directory : paths::join(directory, below);
        const QString output = paths::join(folder, outputName(paths::fileName(inputs[i])));
        const QString key = output.toLower();
        if (const auto found = taken.constFind(key); found != taken.cend())
            throw UsageError(
                messages::outputRefused(directory, messages::outputCollision(inputs[*found], inputs[i], output)));
        // The index is kept so that a later collision can name both inputs.
        taken.insert(key, i);
        outputs << output;
    }
    return outputs;
}

} // namespace tw::cli
