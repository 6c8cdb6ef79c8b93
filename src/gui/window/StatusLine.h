// The status bar under the window: where Save will write (so that another player or track never sends
// a Save somewhere the user did not see), and where an exported report went.
#pragma once

#include "gui/window/FormContext.h"

#include <QString>

namespace tw {

QString saveTargetText(FormContext& ctx);
// Rewrites the permanent line of the status bar.
void showSaveTarget(FormContext& ctx);
// Shown in the line for a while, then the save target again.
void showReportWritten(FormContext& ctx, const QString& path);

} // namespace tw
