/*
 * Moves the installation list and the saved selections between the settings file, FormState and
 * Combo7, and rebuilds the session when another installation is picked. Combo7 itself holds the
 * list: saving reads its entries back, and adding or deleting one edits it directly. Add and
 * Delete finish by selecting an entry, which leaves the actual switch to Combo7_Click.
 * InstallSelectArmed must be -1 for that switch to happen.
 */
#include "gui/window/InstallManager.h"
#include "gui/window/WindowMessages.h"

#include "core/files/FileMessages.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "core/settings/FirstRun.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/SetupDirectories.h"
#include "core/setup/SetupCodec.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/FrmInstallDelete.h"
#include "gui/ui/MainMenu.h"
#include "gui/window/Directories.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/DrivetrainSelectors.h"
#include "gui/window/FormState.h"
#include "gui/window/HandlerGuard.h"
#include "gui/window/ModSelection.h"
#include "gui/window/SaveCommands.h"
#include "gui/window/SetupLoader.h"
#include "gui/window/UnsavedChanges.h"
#include "gui/window/ValueDisplay.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>

namespace tw {

void InstallManager::ReadProgramSettings()
{
    FormState& s = m_with.state;
    FormControls& c = m_with.controls;
    settings::ProgramSettings settings;
    try {
        settings = settings::loadProgramSettings(m_with.dialogs, m_with.platform.programDirectory());
    } catch (const settings::SettingsError& error) {
        endProgram(m_with.dialogs, error.message());
    }
    s.InstallDir = settings.selectedInstall;
    s.PlayerIndex = settings.PlayerIndex;
    s.Document.ModIndex = settings.ModIndex;
    s.Document.ChassisIndex = settings.ChassisIndex;
    s.Document.FormulaIndex = settings.FormulaIndex;
    s.TrackIndex = settings.TrackIndex;
    s.UnitsIndex = settings.UnitsIndex;
    // The list is filled before the entry is selected, since the index refers to the new entries.
    // indexOf gives -1 when the selected installation is not among them.
    refillList(c.Combo7, settings.installs);
    // Not armed during start-up: this only shows the entry.
    selectEntry(c.Combo7, static_cast<int>(settings.installs.indexOf(settings.selectedInstall)));
    // The file stores the long format and the document the short one, so the value is inverted
    // here and again in WriteProgramSettings; change both together.
    s.Document.ShortFormat = !settings.longFormat;
    showFormatChoice(c, s.Document.ShortFormat);
}

void InstallManager::WriteProgramSettings()
{
    const FormState& s = m_with.state;
    const FormControls& c = m_with.controls;
    settings::ProgramSettings settings;
    settings.selectedInstall = c.Combo7->currentText();
    settings.PlayerIndex = s.PlayerIndex;
    settings.ModIndex = s.Document.ModIndex;
    settings.longFormat = !s.Document.ShortFormat;
    settings.ChassisIndex = s.Document.ChassisIndex;
    settings.FormulaIndex = s.Document.FormulaIndex;
    settings.TrackIndex = s.TrackIndex;
    settings.UnitsIndex = s.UnitsIndex;
    for (int i = 0; i < c.Combo7->count(); ++i)
        settings.installs << c.Combo7->itemText(i);
    const QString programDir = m_with.platform.programDirectory();
    // A failed save only warns, so the caller carries on with ending the program.
    if (!settings::saveProgramSettingsFile(programDir, settings))
        m_with.dialogs.message(settings::notSavedMessage(programDir), MessageIcon::Warning);
}

void InstallManager::Combo7_Click()
{
    FormState& s = m_with.state;
    FormControls& c = m_with.controls;
    s.trace("Combo7_Click");
    if (s.InstallSelectArmed != -1)
        return;
    // Asked before anything changes: InstallDir still names the previous installation here, and
    // its row is passed along. A refusal leaves the state untouched.
    if (!pickMayReplaceSetup(m_with.saving, c.Combo7, c.Combo7->findText(s.InstallDir)))
        return;
    s.InstallDir = c.Combo7->currentText();
    // The old indices belong to the other installation's lists and may not exist in this one, so
    // they all go back to the first entry before anything is loaded with them.
    s.Document.ModIndex = 0;
    s.Document.ChassisIndex = 0;
    s.Document.FormulaIndex = 0;
    s.PlayerIndex = 0;
    s.TrackIndex = 0;
    s.UnitsIndex = 0;
    m_with.directories.RebuildPlayerList();
    // The order matters from here on: the starting setup supplies the image that is decoded next,
    // and the selectors and values are filled from the decoded tables.
    m_with.loader.LoadModData();
    m_with.loader.LoadStartingSetup();
    // The new setup's symmetry byte does not set Asymmetric Adjust here: the box keeps its state.
    decodeIntoTable(s.Document.Image, s.Document.SetupData, s.Document.GearData, s.Document.ModIndex);
    m_with.mods.FillModSelectors();
    // UnitsIndex is English now; the option buttons and the speed bands chart follow it.
    selectOption(c.OptUnits[0]);
    m_with.drivetrain.FillDrivetrainSelectors();
    m_with.display.RefreshAllValues();
    // Another installation's default setup: a new document with no past.
    s.Document.markUnchanged();
    if (m_with.history)
        m_with.history->clear();
}

// Each early return leaves the list as it was; only a new directory that has a players directory
// is added.
void InstallManager::MnuAddInstall_Click()
{
    FormState& s = m_with.state;
    FormControls& c = m_with.controls;
    s.trace("MnuAddInstall_Click");
    if (!m_with.saving.saveFirstIfWanted())
        return;
    try {
        const FileDialogResult chosen =
            m_with.dialogs.openFile(settings::kvoExecutableRequest(m_with.platform.programDirectory()));
        if (chosen.cancelled)
            return;
        const std::optional<QString> dir = settings::installDirOfExecutable(chosen.path);
        // Thrown only to reach the catch below, which gives the same beep and message for every
        // failure in this block.
        if (!dir)
            throw std::runtime_error("no directory in the chosen path");
        // The comparison is by exact text, so an entry counts as present only when it is spelled
        // the same.
        for (int i = 0; i < c.Combo7->count(); ++i)
            if (c.Combo7->itemText(i) == *dir) {
                m_with.dialogs.message(messages::AlreadyInstalled, MessageIcon::Information);
                return;
            }
        if (!settings::hasPlayersDirectory(*dir)) {
            m_with.dialogs.message(messages::NoPlayers, MessageIcon::Information);
            return;
        }
        c.Combo7->addItem(*dir);
        // The new entry is the last one: with three installations before, it gets index 3.
        // Selecting it starts the switch.
        selectEntry(c.Combo7, c.Combo7->count() - 1);
    } catch (const std::exception&) {
        m_with.dialogs.beep();
        m_with.dialogs.message(messages::BadInstallation, MessageIcon::Information);
    }
}

// The entries are copied in Combo7's order, and deleteSelected relies on a row meaning the same
// installation in both lists. The caller owns the dialog although it has a parent; a Qt child that
// is destroyed first removes itself from its parent.
std::unique_ptr<FrmInstallDelete> InstallManager::makeDeleteDialog()
{
    const QComboBox* installs = m_with.controls.Combo7;
    auto dialog = std::make_unique<FrmInstallDelete>(m_with.controls.window);
    for (int i = 0; i < installs->count(); ++i)
        dialog->Combo1->addItem(installs->itemText(i));
    // An index of -1 stands for no selection when the list is empty.
    dialog->Combo1->setCurrentIndex(dialog->Combo1->count() > 0 ? 0 : -1);
    FrmInstallDelete* shown = dialog.get();
    // The lambda holds the plain pointer because the unique_ptr is moved to the caller. With the
    // dialog as context, the connection ends when the dialog is destroyed.
    QObject::connect(shown->DeleteButton, &QPushButton::clicked, shown, [this, shown] {
        runUserHandler(m_with.state, m_with.controls, m_with.dialogs, [this, shown] { deleteSelected(*shown); });
    });
    return dialog;
}

// Removes the same row from both lists and then selects the first installation, whichever one was
// deleted. With A, B and C listed and B chosen, p is 1, both lists become A and C, and A is
// selected.
void InstallManager::deleteSelected(FrmInstallDelete& dialog)
{
    QComboBox* list = dialog.Combo1;
    const int p = list->currentIndex();
    // The last installation stays; with nothing selected there is nothing to delete.
    if (list->count() <= 1 || p < 0)
        return;
    list->removeItem(p);
    list->setCurrentIndex(0);
    QComboBox* installs = m_with.controls.Combo7;
    installs->removeItem(p);
    selectEntry(installs, 0);
}

void InstallManager::MnuDeleteInstall_Click()
{
    m_with.state.trace("MnuDeleteInstall_Click");
    const std::unique_ptr<FrmInstallDelete> dialog = makeDeleteDialog();
    // exec returns when the dialog is closed, so several installations can be deleted in one visit
    // before the dialog is destroyed here.
    dialog->exec();
}

} // namespace tw
