// Which setup the editor starts with: the mod's default setup beside the program, or, when a launcher
// passed a setup file, that file once its installation is known. Both read the file into the image and
// return the name to show; the caller then finds the launcher file's mod, loads the data files and decodes.
#pragma once

#include "core/setup/SetupImage.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tw::catalogue {

// Reads the default setup of mod into image and returns its file name (SetupFileName). Throws
// StartingSetupError for a mod outside 0..10 and for a default file that is missing or empty; image
// is then unchanged.
QString loadDefaultSetup(const QString& programDir, int mod, SetupImage& image);

struct LauncherSetup
{
    int selectedInstallation = -1; // the entry of the installation list that becomes selected
    QString setupFileName;         // the path's text after its last separator
    bool tooLarge = false;         // longer than any setup file: not read, image unchanged
};

// Reads the launcher's file into image. The selected entry is the last one equal to the path's
// installation part without regard to letter case or separator style. Throws StartingSetupError when
// the file is missing (warning icon, checked first), when no entry matches or the path has no
// installation part, or when the file cannot be read; image is then unchanged.
LauncherSetup loadLauncherSetup(const QString& commandLine, const QStringList& installations, SetupImage& image);

} // namespace tw::catalogue
