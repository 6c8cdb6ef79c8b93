/*
 * Builds the platform, dialogs and main form, connects the tool windows to the form, and runs
 * Form_Load before the window is shown. A ProgramEnd thrown by Form_Load becomes the exit code;
 * another std::exception is shown as a message and exits with 1.
 */
#include "core/platform/ProgramEnd.h"
#include "gui/tools/ToolWindows.h"
#include "gui/ui/QtDialogs.h"
#include "gui/ui/QtPlatform.h"
#include "gui/window/StartupForm.h"
#include "gui/window/WindowMessages.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tunewright"));
    tw::QtPlatform platform;
    tw::QtDialogs dialogs(nullptr, platform.version().title);
    tw::StartupForm form(dialogs, platform);
    tw::installToolWindows(form.openSetup(), form.controls(), platform.historyDatabasePath());
    // The form takes the dialogs by reference, so they are built first, without a parent, and get
    // the form as parent here.
    dialogs.setParentWindow(&form);
    try {
        form.Form_Load();
    } catch (const tw::ProgramEnd& end) {
        return end.exitCode;
    } catch (const std::exception& error) {
        dialogs.message(tw::messages::couldNotStart(QString::fromLocal8Bit(error.what())), tw::MessageIcon::Critical);
        return 1;
    }
    form.show();
    return app.exec();
}
