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

void endNow(FormContext& ctx, int exitCode)
{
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
