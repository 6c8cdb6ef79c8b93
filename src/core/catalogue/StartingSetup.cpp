/*
 * Loads the setup file the editor opens with, either a mod's default or the file a launcher
 * passed. Both functions read into a local image and move it to the caller's at the end, so a
 * throw on the way leaves the caller's image as it was.
 */
#include "core/catalogue/StartingSetup.h"

#include "core/catalogue/LauncherPath.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Paths.h"
#include "core/setup/SetupFile.h"

namespace tw::catalogue {

QString loadDefaultSetup(const QString& programDir, int mod, SetupImage& image)
{
    if (!isValidMod(mod))
        throw StartingSetupError(messages::CorruptedSettings, MessageIcon::Critical);
    QString name = defaultSetupFileName(mod);
    const QString path = paths::join(programDir, name);
    SetupImage read;
    // An empty default would leave nothing to edit; it is as good as missing.
    try {
        if (!FileExists(path) || ReadSetupFile(path, read) == 0)
            throw StartingSetupError(messages::MissingDefaultSetup, MessageIcon::Critical);
    } catch (const SetupFileError&) {
        throw StartingSetupError(messages::MissingDefaultSetup, MessageIcon::Critical);
    }
    image = std::move(read);
    return name;
}

LauncherSetup loadLauncherSetup(const QString& commandLine, const QStringList& installations, SetupImage& image)
{
    if (!FileExists(commandLine))
        throw StartingSetupError(messages::MissingLauncherFile, MessageIcon::Warning);
    LauncherSetup result;
    if (const std::optional<QString> part = installationPart(commandLine)) {
        const QString wanted = paths::normalize(*part);
        // The loop runs on after a match, so with equal entries at 0 and 2 the result is 2.
        for (int i = 0; i < installations.size(); ++i)
            if (paths::normalize(installations[i]).compare(wanted, Qt::CaseInsensitive) == 0)
                result.selectedInstallation = i;
    }
    if (result.selectedInstallation < 0)
        throw StartingSetupError(messages::UnknownInstallation, MessageIcon::Critical);
    // Starts as a copy because a too large file does not throw here: the move below then puts the
    // old content back.
    SetupImage read = image;
    try {
        ReadSetupFile(commandLine, read);
    } catch (const SetupFileError& error) {
        // Every other read fault is reported as a missing file.
        if (error.fault() != files::ReadFault::TooLarge)
            throw StartingSetupError(messages::MissingLauncherFile, MessageIcon::Warning);
        result.tooLarge = true;
    }
    image = std::move(read);
    result.setupFileName = paths::fileName(commandLine);
    return result;
}

} // namespace tw::catalogue
