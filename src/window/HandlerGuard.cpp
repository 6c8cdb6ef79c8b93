/*
 * Runs handlers so that a program end or an unexpected fault hides the window and leaves the event
 * loop with an exit code. Once that has happened the Ended flag turns later guarded handlers away.
 */
#include "window/HandlerGuard.h"

#include "platform/Dialogs.h"
#include "platform/ProgramEnd.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "window/FormState.h"
#include "window/WindowMessages.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace tw {

namespace {

void endNow(FormContext& ctx, int exitCode)
{
    // Set first because exit only asks the event loop to stop: events still delivered before it
    // does, those caused by hiding included, must find the flag set.
    ctx.state.Ended = true;
    if (ctx.controls.window)
        ctx.controls.window->hide();
    QCoreApplication::exit(exitCode);
}

} // namespace

void runUserHandler(FormContext& ctx, const std::function<void()>& handler)
{
    if (ctx.state.Ended)
        return;
    try {
        handler();
    } catch (const ProgramEnd& end) {
        endNow(ctx, end.exitCode);
    } catch (const std::exception& error) {
        // A fault no command expected: say what it was rather than leave a half-done window behind.
        ctx.dialogs.message(messages::unexpectedError(QString::fromLocal8Bit(error.what())), MessageIcon::Critical);
        // Code 1 marks a fault; a ProgramEnd brings its own code.
        endNow(ctx, 1);
    }
}

void runControlHandler(FormContext& ctx, const QObject* control, const std::function<void()>& handler)
{
    if (isSetFromCode(control))
        handler();
    else
        runUserHandler(ctx, handler);
}

} // namespace tw
