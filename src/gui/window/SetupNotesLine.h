// The first line of the current setup's notes, shown beside its file name in the main window. It follows
// the document: after every action, undo and redo, and whenever the library edits those notes.
#pragma once

#include "gui/window/FormContext.h"

#include <QString>

namespace tw {

struct FormState;

// The file the document was opened from or saved to, while the document still carries its name; empty
// for a default setup.
QString currentSetupPath(const FormState& state);
void ShowSetupNotes(FormContext& ctx);

} // namespace tw
