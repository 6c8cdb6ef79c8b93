// The real Platform: the executable's directory, the command line, the primary screen, and starting
// another copy of the program.
#pragma once

#include "core/platform/Platform.h"

#include <QStringList>

namespace tw {

// The command line as one text: the arguments after the program name joined by single blanks, so a
// path with blanks that a launcher passed unquoted arrives whole. --history-db FILE is not part of it.
QString commandLineFromArguments(const QStringList& arguments);

class QtPlatform : public Platform
{
public:
    QString programDirectory() const override;
    QString commandLine() const override;
    QSize screenSizePixels() const override;
    double screenPixelRatio() const override;
    QRect availableScreenArea() const override;
    float twipsPerPixelX() const override;
    float twipsPerPixelY() const override;
    bool startNewInstance() override;
    int copyNumber() const override;
    VersionInfo version() const override;
    // --history-db FILE, else the user's own file.
    QString historyDatabasePath() const override;
};

} // namespace tw
