// The save-changes question before a command that replaces the setup (quitting, another mod, chassis,
// formula or installation): Save runs Save, Don't Save goes on, Cancel keeps everything as it was.
#pragma once

class QComboBox;

namespace tw {

class SaveCommands;

// True to go on: nothing was unsaved, the user saved, or chose not to save. False on Cancel, and when
// the Save the user chose did not save (its own message was shown).
bool settleUnsavedChanges(SaveCommands& saving);

// For the handler of a list whose pick replaces the setup: a pick the program made goes on at once; the
// user's own pick goes on once settleUnsavedChanges agrees, else the list shows shownBefore again.
bool pickMayReplaceSetup(SaveCommands& saving, QComboBox* list, int shownBefore);

} // namespace tw
