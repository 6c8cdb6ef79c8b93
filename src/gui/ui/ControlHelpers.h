// How the program sets a control: the value is set with the control's signals blocked, then the
// control's user signal (activated / clicked) is emitted once, synchronously, so the connected handler
// runs exactly as for the user's own pick. Logic never hangs on currentIndexChanged or toggled.
#pragma once

#include <QString>
#include <QStringList>

class QCheckBox;
class QObject;
class QComboBox;
class QRadioButton;

namespace tw {

// Selects entry index and runs the handler; -1 clears the selection and runs nothing. An index outside
// the list raises tw::RangeError and changes nothing, as the old list did for an invalid position.
void selectEntry(QComboBox* combo, int index);
// Selects the entry whose text is exactly text (letter case counts) through selectEntry; false, with
// nothing selected and nothing run, when no entry has that text (the lists take no typed text).
bool showText(QComboBox* combo, const QString& text);
// Replaces every entry; nothing is selected afterwards and no handler runs.
void refillList(QComboBox* combo, const QStringList& entries);
// For directory names taken from a path, which may spell a directory in another letter case than the
// disk lists it: the exact spelling wins, else an entry equal to it without regard to case.
bool showDirectoryName(QComboBox* combo, const QString& name);
void setCheck(QCheckBox* box, bool checked);
void selectOption(QRadioButton* option);
// True while one of the helpers above is running the handler of this control.
bool isSetFromCode(const QObject* control);

} // namespace tw
