/*
 * Expands folders among the arguments into the setup files below them, chosen by extension alone
 * without opening them. Arguments that are no folders pass through unfiltered, so a missing file
 * is left for the command to meet.
 */
#include "cli/InputFiles.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Paths.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace tw::cli {

namespace {

const QSet<QString>& everyChassisCode()
{
    // Collected on the first call and kept for the run, as the test runs for each file found.
    static const QSet<QString> codes = [] {
        const auto& mods = catalogue::displayOrder();
        const QStringList all = catalogue::chassisCodes({mods.begin(), mods.end()});
        return QSet<QString>(all.begin(), all.end());
    }();
    return codes;
}

bool hasSetupExtension(const QString& name)
{
    // The dot must be fourth from the end: in an eight-character name it is at index 4. Names
    // under four characters stop before the lookup.
    const qsizetype dot = name.size() - 4;
    if (dot < 0 || name.at(dot) != u'.')
        return false;
    const int formula = fileops::formulaOfTitle(name);
    return formula >= 0 && formula < catalogue::FormulaCount &&
           everyChassisCode().contains(fileops::chassisCodeOfTitle(name));
}

} // namespace

QStringList setupFilesBelow(const QStringList& arguments)
{
    QStringList files;
    for (const QString& argument : arguments) {
        if (!QFileInfo(paths::resolve(argument)).isDir()) {
            files << argument;
            continue;
        }
        QStringList below;
        QDirIterator it(argument, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (hasSetupExtension(it.fileName()))
                below << it.filePath();
        }
        // QDirIterator promises no order. Each folder is sorted separately, so the order of the
        // arguments holds.
        std::sort(below.begin(), below.end());
        files << below;
    }
    return files;
}

} // namespace tw::cli
