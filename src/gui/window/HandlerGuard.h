// Where a handler meets Qt's event loop. A handler the user set off (a click, a pick, a menu item)
// runs guarded: ProgramEnd quits at once without writing settings, any other fault is shown and ends
// the program, and no exception crosses the event loop. A handler the program set off by setting a
// control from code runs unguarded, so that what fails reaches the code that set the control (a
// command working on copies, the start-up sequence, a test).
#pragma once

#include "gui/window/FormContext.h"

#include <functional>

class QObject;

namespace tw {

class Dialogs;
struct FormControls;
struct FormState;

void runUserHandler(FormState& state, FormControls& controls, Dialogs& dialogs, const std::function<void()>& handler);
void runUserHandler(FormContext& ctx, const std::function<void()>& handler);
// The handler of a control's user signal: unguarded while the program sets that control, else guarded.
void runControlHandler(FormContext& ctx, const QObject* control, const std::function<void()>& handler);

} // namespace tw
