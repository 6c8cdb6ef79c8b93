// How the program sets a control: the value is set with the control's signals blocked, then the
// control's user signal (activated / clicked) is emitted once, synchronously, so the connected handler
// runs exactly as for the user's own pick. Logic never hangs on currentIndexChanged or toggled.
#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace tw {

// Selects entry index and runs the handler; -1 clears the selection and runs nothing. An index outside
// the list raises tw::RangeError and changes nothing, as the old list did for an invalid position.
void selectEntry(QComboBox* combo, int index);
// Selects the entry whose text is exactly text (letter case counts) through selectEntry; false, with
// nothing selected and nothing run, when no entry has that text (the lists take no typed text).
bool showText(QComboBox* combo, const QString& text);
void setCheck(QCheckBox* box, bool checked);
void selectOption(QRadioButton* option);

} // namespace tw
