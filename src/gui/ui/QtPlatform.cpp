/*
 * Answers questions about the running program and its primary screen by asking Qt afresh at each
 * call; the class holds no data of its own. The Qt application object must therefore exist before
 * these methods are used. The command line, the history path and the start of a new copy all pass
 * the arguments through takeDatabaseOption, one using what is left over and the others the path.
 * Copies pass their number on through an environment variable.
 */
#include "gui/ui/QtPlatform.h"

#include "core/history/HistoryLocation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <algorithm>

namespace tw {

namespace {

constexpr float TwipsPerInch = 1440.0f;
// How a copy started by New learns its number; the command line stays empty.
const QString CopyNumberVariable = QStringLiteral("TUNEWRIGHT_COPY");

// An inch is 1440 twips, so 96 dots per inch give 15 twips per pixel and 144 give 10. A density of
// 0, which the callers pass when there is no screen, falls back to 15 and avoids the division.
float twipsPerPixel(qreal dpi)
{
    return dpi > 0 ? static_cast<float>(TwipsPerInch / dpi) : 15.0f;
}

} // namespace

QString commandLineFromArguments(const QStringList& arguments)
{
    return history::takeDatabaseOption(arguments).rest.mid(1).join(' ');
}

QString QtPlatform::programDirectory() const
{
    return QCoreApplication::applicationDirPath();
}

QString QtPlatform::commandLine() const
{
    return commandLineFromArguments(QCoreApplication::arguments());
}

// The size is in device-independent pixels; ResizeForResolution multiplies it by screenPixelRatio
// to get physical ones. Without a screen the invalid size counts there as width 0, and the screen
// is refused.
QSize QtPlatform::screenSizePixels() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

double QtPlatform::screenPixelRatio() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QRect QtPlatform::availableScreenArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

float QtPlatform::twipsPerPixelX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchX() : 0);
}

float QtPlatform::twipsPerPixelY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen ? screen->logicalDotsPerInchY() : 0);
}

bool QtPlatform::startNewInstance()
{
    // The new copy keeps its history in the same file, and learns its number from its environment.
    const QString database = history::takeDatabaseOption(QCoreApplication::arguments()).path;
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    // Without the option the new copy gets no arguments and settles on the default path by itself.
    if (!database.isEmpty())
        process.setArguments({QStringLiteral("--") + history::DatabaseOption, database});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Changes a copy of the environment, so this process keeps its own number: copy 2 hands on 3
    // and remains 2.
    environment.insert(CopyNumberVariable, QString::number(copyNumber() + 1));
    process.setProcessEnvironment(environment);
    // Detached, the new copy lives on after the local QProcess and this program are gone; false
    // means it could not be started.
    return process.startDetached();
}

int QtPlatform::copyNumber() const
{
    // An unset or non-numeric variable reads as 0, which becomes 1, the number of a copy started
    // by hand.
    return std::max(1, qEnvironmentVariableIntValue(CopyNumberVariable.toLatin1().constData()));
}

QString QtPlatform::historyDatabasePath() const
{
    const QString database = history::takeDatabaseOption(QCoreApplication::arguments()).path;
    return database.isEmpty() ? history::defaultDatabasePath() : database;
}

VersionInfo QtPlatform::version() const
{
    VersionInfo info;
    info.major = TW_VERSION_MAJOR;
    info.minor = TW_VERSION_MINOR;
    info.revision = TW_VERSION_PATCH;
    info.company = QStringLiteral(TW_COMPANY);
    info.title = QStringLiteral("Tunewright");
    return info;
}

} // namespace tw
