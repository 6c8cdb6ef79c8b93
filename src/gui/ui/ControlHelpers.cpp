/*
 * The setters work in two steps: an inner scope changes the value under a QSignalBlocker, which
 * must end before the signal is emitted or no handler would hear it, and a FromCode guard then
 * keeps the control on a per-thread stack while the handlers run.
 */
#include "gui/ui/ControlHelpers.h"

#include "core/platform/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace tw {

namespace {

// The controls whose handlers the program is running right now, innermost last.
thread_local std::vector<const QObject*> settingFromCode;

// Takes the control off the stack again even when a handler throws. Copying is deleted because a
// copy's destructor would pop an entry it never pushed.
class FromCode
{
public:
    explicit FromCode(const QObject* control) { settingFromCode.push_back(control); }
    ~FromCode() { settingFromCode.pop_back(); }
    FromCode(const FromCode&) = delete;
    FromCode& operator=(const FromCode&) = delete;
};

} // namespace

// Searches the whole stack, not just its top: while a combo's handler calls setCheck, both the
// combo and the box count as set from code.
bool isSetFromCode(const QObject* control)
{
    return std::find(settingFromCode.begin(), settingFromCode.end(), control) != settingFromCode.end();
}

void selectEntry(QComboBox* combo, int index)
{
    if (index < -1 || index >= combo->count())
        throw RangeError("list position outside the list");
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    }
    if (index < 0)
        return;
    const FromCode fromCode(combo);
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
}

void refillList(QComboBox* combo, const QStringList& entries)
{
    combo->clear();
    combo->addItems(entries);
}

bool showText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    selectEntry(combo, index);
    return true;
}

bool showDirectoryName(QComboBox* combo, const QString& name)
{
    int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Without MatchCaseSensitive, MatchFixedString ignores letter case.
    if (index < 0)
        index = combo->findText(name, Qt::MatchFixedString);
    if (index < 0)
        return false;
    selectEntry(combo, index);
    return true;
}

void setCheck(QCheckBox* box, bool checked)
{
    {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    const FromCode fromCode(box);
    emit box->clicked(checked);
}

void selectOption(QRadioButton* option)
{
    {
        const QSignalBlocker blocker(option);
        option->setChecked(true);
    }
    const FromCode fromCode(option);
    emit option->clicked(true);
}

} // namespace tw
