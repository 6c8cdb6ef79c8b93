// A Platform for tests: a chosen program directory, command line and screen, and a record of the
// new copies the program asked to start.
#pragma once

#include "core/platform/Platform.h"

namespace tw::test {

class FakePlatform : public Platform
{
public:
    QString programDir;
    QString commandLineText;
    QSize screen{1280, 1024}; // device-independent pixels
    double pixelRatio = 1.0;
    float twipsX = 15.0f;
    float twipsY = 15.0f;
    bool newInstanceStarts = true;
    int newInstancesStarted = 0;
    int copy = 1;
    QString historyDatabase; // none: no history

    QString programDirectory() const override { return programDir; }
    QString commandLine() const override { return commandLineText; }
    QSize screenSizePixels() const override { return screen; }
    double screenPixelRatio() const override { return pixelRatio; }
    float twipsPerPixelX() const override { return twipsX; }
    float twipsPerPixelY() const override { return twipsY; }
    bool startNewInstance() override
    {
        if (newInstanceStarts)
            ++newInstancesStarted;
        return newInstanceStarts;
    }
    int copyNumber() const override { return copy; }
    QString historyDatabasePath() const override { return historyDatabase; }
    VersionInfo version() const override
    {
        return {2, 7, 0, QStringLiteral("Tunewright Software"), QStringLiteral("Tunewright")};
    }
};

} // namespace tw::test
