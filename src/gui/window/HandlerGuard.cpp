/*
 * Runs handlers inside a try block and turns whatever escapes them into an orderly end of the
 * event loop. The Ended flag in FormState joins the calls: once it is set, guarded handlers return
 * without doing anything.
 */
#include "gui/window/HandlerGuard.h"

#include "core/platform/Dialogs.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"
#include "gui/window/WindowMessages.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace tw {

namespace {

void endNow(FormState& state, FormControls& controls, int exitCode)
{
    // QCoreApplication::exit only asks the event loop to stop and then returns, so events already
    // waiting may still arrive; the flag keeps their handlers from running.
    state.Ended = true;
    if (controls.window)
        controls.window->hide();
    QCoreApplication::exit(exitCode);
}

} // namespace

void runUserHandler(FormState& state, FormControls& controls, Dialogs& dialogs, const std::function<void()>& handler)
{
    if (state.Ended)
        return;
    try {
        handler();
    } catch (const ProgramEnd& end) {
        endNow(state, controls, end.exitCode);
    } catch (const std::exception& error) {
        // A fault no command expected: say what it was rather than leave a half-done window behind.
        dialogs.message(messages::unexpectedError(QString::fromLocal8Bit(error.what())), MessageIcon::Critical);
        endNow(state, controls, 1);
    }
}

void runUserHandler(FormContext& ctx, const std::function<void()>& handler)
{
    runUserHandler(ctx.state, ctx.controls, ctx.dialogs, handler);
}

void runControlHandler(FormContext& ctx, const QObject* control, const std::function<void()>& handler)
{
    // The direct call skips the Ended test as well as the catch blocks.
    if (isSetFromCode(control))
        handler();
    else
        runUserHandler(ctx, handler);
}

} // namespace tw
