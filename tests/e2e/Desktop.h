// A private X display for driving the built program from outside: Xvfb on a free display number,
// started and stopped by the test, and the few xdotool actions the tests need (find a window, its
// geometry, click, keys). The program runs in its own temporary program directory with a private HOME.
#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tw::test {

class Desktop
{
public:
    Desktop(); // starts Xvfb at 1280 x 1024; isRunning() tells whether it came up
    ~Desktop();
    bool isRunning() const { return m_running; }
    QString display() const { return m_display; }

    // The first visible window whose title matches the regular expression, or 0 after the timeout.
    qulonglong waitForWindow(const QString& titlePattern, int timeoutMs = 10000) const;
    bool windowExists(const QString& titlePattern) const;
    QRect geometry(qulonglong window) const;
    void click(int x, int y) const;
    void focus(qulonglong window) const;
    void keys(const QStringList& keys) const;
    QProcessEnvironment environment(const QString& home) const;

private:
    QString xdotool(const QStringList& args) const;
    QProcess m_xvfb;
    QString m_display;
    bool m_running = false;
};

// The built program in a temporary program directory, started on a Desktop.
class ProgramRun
{
public:
    explicit ProgramRun(const Desktop& desktop);
    ~ProgramRun();
    QString programDir() const { return m_dir.path(); }
    void start(const QString& commandLine = QString());
    bool waitForExit(int timeoutMs = 10000);
    int exitCode() const { return m_process.exitCode(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    const Desktop& m_desktop;
    QTemporaryDir m_dir;
    QTemporaryDir m_home;
    QProcess m_process;
};

} // namespace tw::test
