// Shows a window and exits as soon as it is on screen. "empty" shows a bare QMainWindow, "label" one
// with a line of text, "full <program dir>" the main window with all values, started on the settings
// file found there.
// The bench script times many runs of each from process start and reads their peak memory.
#include "core/platform/ProgramEnd.h"
#include "gui/tools/ToolWindows.h"
#include "gui/ui/QtDialogs.h"
#include "gui/ui/QtPlatform.h"
#include "gui/window/StartupForm.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

// The program directory and screen are the bench's: the off-screen platform reports a small screen,
// while the window is measured at the 1280 x 1024 it is designed for.
class ProbePlatform : public tw::QtPlatform
{
public:
    explicit ProbePlatform(QString dir) : m_dir(std::move(dir)) {}
    QString programDirectory() const override { return m_dir; }
    QString commandLine() const override { return QString(); }
    QSize screenSizePixels() const override { return {1280, 1024}; }

private:
    QString m_dir;
};

// Says "shown" once the window has been shown and the event loop has run, then quits; the bench
// times process start to that line, so tearing down is not counted.
int showThenQuit(QApplication& app, QWidget& window)
{
    window.show();
    QTimer::singleShot(0, &app, [&app] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("full") && args.size() > 2) {
        ProbePlatform platform(args.at(2));
        tw::QtDialogs dialogs(nullptr, platform.version().title);
        tw::StartupForm form(dialogs, platform);
        tw::installToolWindows(form.openSetup(), form.controls(), platform.historyDatabasePath());
        try {
            form.Form_Load();
        } catch (const tw::ProgramEnd& end) {
            return end.exitCode;
        }
        return showThenQuit(app, form);
    }
    QMainWindow window;
    // "label": the same empty window with one line of text, which costs the font set-up every window
    // with text pays.
    if (args.value(1) == QLatin1String("label"))
        window.setCentralWidget(new QLabel(QStringLiteral("Tunewright"), &window));
    return showThenQuit(app, window);
}
