// The status bar under the window: where Save will write (so that another player or track never sends
// a Save somewhere the user did not see), and where an exported report went.
#pragma once

#include <QString>

namespace tw {

class Directories;
struct FormControls;
struct FormState;

QString saveTargetText(const FormState& state, const Directories& directories);
// Rewrites the permanent line of the status bar.
void showSaveTarget(FormControls& controls, const FormState& state, const Directories& directories);
// Shown in the line for a while, then the save target again.
void showReportWritten(FormControls& controls, const FormState& state, const Directories& directories,
                       const QString& path);

} // namespace tw
