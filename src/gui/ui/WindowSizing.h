// The main window's size and place at start-up: scaled for the screen from its design size, on the
// factors of gui/ui/ResolutionScaling, and centred.
#pragma once

#include "gui/ui/ResolutionScaling.h"

namespace tw {

// The start-up step: nothing when the window is minimised; the refusal message and ProgramEnd for a
// screen under 800 physical pixels wide; otherwise the window at the design size scaled for the screen,
// but never below the smallest readable factor, no larger than the screen's available area (the
// design scrolls inside it where it does not fit) and centred. Returns the factors it laid the window out with.
ResolutionScale ResizeForResolution(FormControls& controls, const Platform& platform, Dialogs& dialogs);

} // namespace tw
