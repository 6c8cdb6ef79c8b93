// The tool windows beside the main window, put on it from outside: the menu entries that open them
// (Compare With, Setup Library, Gearing Sheet, History, the race engineer, sharing) and the compare window other
// windows ask for through OpenSetup::compareWith. The main window knows only OpenSetup; whoever makes a main window
// installs its tools once.
#pragma once

#include <QString>

namespace tw {

class OpenSetup;
struct FormControls;

// historyDatabase: the setup history's file, which every save of this window records a version in.
void installToolWindows(OpenSetup& setup, const FormControls& controls, const QString& historyDatabase);

} // namespace tw
