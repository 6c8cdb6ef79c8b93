// The window's seam to the process and the screen: where the program lives, what it was started with,
// how big the screen is, and how to start another copy of itself.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace tw {

struct VersionInfo
{
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString company;
    QString title;
};

class Platform
{
public:
    virtual ~Platform() = default;
    virtual QString programDirectory() const = 0; // no trailing separator
    virtual QString commandLine() const = 0;      // exactly as received; empty when started plainly
    // In device-independent pixels; screenPixelRatio device pixels make one.
    virtual QSize screenSizePixels() const = 0;
    virtual double screenPixelRatio() const { return 1.0; }
    // The part of the screen a window may cover (without task bars), device-independent.
    virtual QRect availableScreenArea() const { return QRect(QPoint(), screenSizePixels()); }
    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
    // Starts a separate process of this program with an empty command line (the history file kept); false
    // when it could not start.
    virtual bool startNewInstance() = 0;
    // 1 for a copy started plainly; a copy started by New in copy n is copy n + 1, which its title shows.
    virtual int copyNumber() const { return 1; }
    virtual VersionInfo version() const = 0;
    // The setup history's database file; empty: the program keeps no history.
    virtual QString historyDatabasePath() const { return {}; }
};

} // namespace tw
