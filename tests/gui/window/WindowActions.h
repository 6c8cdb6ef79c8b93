// A started main window driven as a user drives it: clicks on the real buttons and boxes, and picks in
// the drop-down lists emitted the way a user's pick emits them. Rows of the loaded table can be set
// first, so a case shows exactly the limits it is about.
#pragma once

#include "common/FormHarness.h"

#include "core/setup/SetupTables.h"
#include "gui/ui/FormControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tw::test {

// A user's pick: the list shows the entry, then activated fires, also for the entry already shown.
inline void pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

class EditorWindow : public FormHarness
{
public:
    // A pick in a list that replaces the setup (mod, chassis, formula): while there are unsaved changes
    // the save-changes question comes first, here answered Don't Save.
    void pickDiscarding(QComboBox* combo, int index)
    {
        if (state().Document.isModified())
            dialogs.expectSaveChanges(SaveChoice::DontSave);
        pick(combo, index);
    }

    explicit EditorWindow(const SavedChoices& choices = {}, bool trace = false)
    {
        saveChoices(choices);
        platform.commandLineText.clear();
        form = std::make_unique<StartupForm>(dialogs, platform);
        installToolWindows(form->openSetup(), form->controls(), platform.historyDatabasePath());
        form->state().Locale = QLocale(QLocale::English, QLocale::UnitedStates);
        form->state().TraceOn = trace;
        form->Form_Load();
    }

    SetupDataRow& row(int slot) { return slotRow(state().Document.SetupData, slot); }
    float current(int slot) { return row(slot).Current; }
    void setRow(int slot, float current, float minimum, float maximum, float step, float fineStep)
    {
        row(slot) = SetupDataRow{current, minimum, maximum, step, fineStep};
    }

    QLabel* value(int slot) { return controls().Label1[static_cast<size_t>(slot)]; }
    QLabel* ratio(int slot) { return controls().Label2[static_cast<size_t>(slot)]; }
    void up(int slot, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            controls().CmdInc[static_cast<size_t>(slot)]->click();
    }
    void down(int slot, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            controls().CmdDec[static_cast<size_t>(slot)]->click();
    }
    // Clicks the box when its state differs, as a user would to get there.
    static void setBox(QCheckBox* box, bool checked)
    {
        if (box->isChecked() != checked)
            box->click();
    }
    void metric(bool on) { controls().OptUnits[on ? 1 : 0]->click(); }

    // Marks every value label so a test can tell which ones a click rewrote.
    void markLabels()
    {
        for (QLabel* label : controls().Label1)
            if (label)
                label->setText(QStringLiteral("#"));
        for (QLabel* label : controls().Label2)
            if (label)
                label->setText(QStringLiteral("#"));
    }
    void startTrace()
    {
        state().Trace.clear();
        state().TraceOn = true;
    }
    int traced(const QString& name) const { return static_cast<int>(form->state().Trace.count(name)); }
};

} // namespace tw::test
