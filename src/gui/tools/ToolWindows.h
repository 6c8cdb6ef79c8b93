// The tool windows beside the main window, put on it from outside: the menu entries that open them
// (Compare With, Setup Library, Gearing Sheet) and the compare window other windows ask for through
// OpenSetup::compareWith. The main window knows only OpenSetup; whoever makes a main window installs its
// tools once.
#pragma once

namespace tw {

class OpenSetup;
struct FormControls;

void installToolWindows(OpenSetup& setup, const FormControls& controls);

} // namespace tw
