// Shows a document on the main window in one pass: the mod's layout and wing rule, the Mod, Chassis and
// Formula lists, the drivetrain lists and their positions, the Asymmetric box, the format choice, every
// value, the gear rows, the file name and both charts, and the unsaved mark in the title. It runs no
// control's handler and writes nothing of the document back.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class ChartView;
class Platform;
class ValueDisplay;
struct FormControls;
struct FormState;

// What a render reads and writes, for the classes that are not given the whole FormContext.
struct RenderTarget
{
    FormState& state;
    FormControls& controls;
    Platform& platform;
    ValueDisplay& display;
    ChartView& charts;
};

void render(const RenderTarget& target);
void render(FormContext& ctx);
// The title with the file name and, while the document differs from the file, the unsaved mark.
void showWindowTitle(FormState& state, FormControls& controls, Platform& platform);
void showWindowTitle(FormContext& ctx);

} // namespace tw
