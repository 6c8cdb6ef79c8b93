/*
 * Starts an Xvfb server on an unused display number and drives a program on it through short-lived
 * xdotool processes. Both xdotool and the program under test get their DISPLAY from
 * Desktop::environment(), which is what brings them to the same server. An xdotool call blocks
 * until it ends and reports through its output alone, so a failed call looks like empty text.
 * ProgramRun keeps a reference to its Desktop, which must therefore outlive it.
 */
#include "Desktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace tw::test {

namespace {

// Either the socket or the lock file marks a number as taken, so a number with only a leftover
// lock is skipped too.
bool displayFree(int n)
{
    return !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
           !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n));
}

} // namespace

Desktop::Desktop()
{
    for (int n = 90; n < 200 && !m_running; ++n) {
        if (!displayFree(n))
            continue;
        m_display = QStringLiteral(":%1").arg(n);
        m_xvfb.start("Xvfb", {m_display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        // A launch failure, such as no Xvfb on the PATH, would repeat for every number, so the
        // search stops with m_running still false.
        if (!m_xvfb.waitForStarted(5000))
            return;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000 && m_xvfb.state() == QProcess::Running) {
            // A started process does not accept clients yet; the socket file shows that it
            // listens. It is polled every 50 ms for up to 5 s.
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                m_running = true;
                break;
            }
            QThread::msleep(50);
        }
    }
}

Desktop::~Desktop()
{
    if (m_xvfb.state() != QProcess::NotRunning) {
        // Terminating first lets the server remove its socket and lock, which frees the number for
        // displayFree().
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(3000))
            m_xvfb.kill();
    }
}

QProcessEnvironment Desktop::environment(const QString& home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("LC_ALL", "C.UTF-8");
    // Qt's own file dialog and no desktop theme: what a test can drive.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"})
        env.remove(name);
    return env;
}

QString Desktop::xdotool(const QStringList& args) const
{
    QProcess process;
    process.setProcessEnvironment(environment(QDir::tempPath()));
    process.start("xdotool", args);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

qulonglong Desktop::waitForWindow(const QString& titlePattern, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    // The search runs at least once, even with a timeout of 0. If several windows match, the last
    // id printed is used.
    do {
        const QStringList ids =
            xdotool({"search", "--onlyvisible", "--name", titlePattern}).split('\n', Qt::SkipEmptyParts);
        if (!ids.isEmpty())
            return ids.last().toULongLong();
        QThread::msleep(100);
    } while (timer.elapsed() < timeoutMs);
    return 0;
}

bool Desktop::windowExists(const QString& titlePattern) const
{
    return !xdotool({"search", "--onlyvisible", "--name", titlePattern}).isEmpty();
}

QRect Desktop::geometry(qulonglong window) const
{
    // moveLeft() and moveTop() keep the size and setWidth() and setHeight() keep the corner, so
    // the order of the printed lines does not matter. Without output the rectangle stays empty.
    QRect rect;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", QString::number(window)}).split('\n')) {
        const QString key = line.section('=', 0, 0);
        const int value = line.section('=', 1).toInt();
        if (key == "X")
            rect.moveLeft(value);
        else if (key == "Y")
            rect.moveTop(value);
        else if (key == "WIDTH")
            rect.setWidth(value);
        else if (key == "HEIGHT")
            rect.setHeight(value);
    }
    return rect;
}

void Desktop::click(int x, int y) const
{
    xdotool({"mousemove", "--sync", QString::number(x), QString::number(y)});
    xdotool({"click", "1"});
    QThread::msleep(300);
}

void Desktop::focus(qulonglong window) const
{
    // No window manager runs on this display, so the input focus is set directly instead of by
    // activating the window.
    xdotool({"windowfocus", "--sync", QString::number(window)});
}

void Desktop::keys(const QStringList& keys) const
{
    // The keys go to whichever window has the focus, so focus() comes first. The pause lets a menu
    // open before the next key arrives.
    for (const QString& key : keys) {
        xdotool({"key", key});
        QThread::msleep(120);
    }
}

ProgramRun::ProgramRun(const Desktop& desktop) : m_desktop(desktop)
{
    const QDir built(QStringLiteral(TW_BUILD_PROGRAM_DIR));
    for (const QFileInfo& info : built.entryInfoList(QDir::Files)) {
        // Other executables and an existing settings file are left out, so each run begins without
        // settings from the build directory.
        const bool program = info.fileName() == QLatin1String("tunewright");
        if ((info.isExecutable() && !program) || info.fileName() == QLatin1String("Tunewright Program Settings.ini"))
            continue;
        QFile::copy(info.absoluteFilePath(), m_dir.filePath(info.fileName()));
    }
}

ProgramRun::~ProgramRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        // The process has to be gone before the temporary directories it works in are removed.
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

void ProgramRun::start(const QString& commandLine)
{
    m_process.setProcessEnvironment(m_desktop.environment(m_home.path()));
    m_process.setWorkingDirectory(m_dir.path());
    m_process.start(m_dir.filePath("tunewright"), commandLine.isEmpty() ? QStringList() : QStringList{commandLine});
    m_process.waitForStarted(5000);
}

bool ProgramRun::waitForExit(int timeoutMs)
{
    return m_process.waitForFinished(timeoutMs);
}

} // namespace tw::test
