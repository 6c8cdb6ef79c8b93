// Shows a document on the main window in one pass: the mod's layout and wing rule, the Mod, Chassis and
// Formula lists, the drivetrain lists and their positions, the Asymmetric box, the format choice, every
// value, the gear rows, the file name and both charts, and the unsaved mark in the title. It runs no
// control's handler and writes nothing of the document back.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

void render(FormContext& ctx);
// The title with the file name and, while the document differs from the file, the unsaved mark.
void showWindowTitle(FormContext& ctx);

} // namespace tw
