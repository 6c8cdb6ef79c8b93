/*
 * Switches the form to another installation and maintains the list to choose from. The handler of
 * Combo7 is the one place that loads: Add Install and Delete Install change the rows and then
 * select one, which brings them there. A candidate directory passes its checks before it becomes a
 * row, so a refused one leaves the list as it was. The delete dialog works on its own copy of the
 * rows, matched to Combo7 by position.
 */
#include "window/InstallManager.h"

#include "window/DrivetrainSelectors.h"
#include "window/ModSelection.h"
#include "window/ValueDisplay.h"
#include "window/FileCommands.h"
#include "files/FileMessages.h"
#include "window/SetupLoader.h"
#include "window/Directories.h"
#include "settings/FirstRun.h"
#include "settings/SetupDirectories.h"
#include "platform/Platform.h"
#include "setup/SetupCodec.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "window/DocumentHistory.h"
#include "window/FormState.h"
#include "ui/FrmInstallDelete.h"
#include "window/HandlerGuard.h"
#include "window/UnsavedChanges.h"

#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>

namespace tw {

namespace {

const QString AlreadyInstalledText = QStringLiteral("This installation directory is already installed.");
const QString NoPlayersText =
    QStringLiteral("This is not a valid Kvo directory as it is missing the Players directory.");
const QString BadInstallationText =
    QStringLiteral("There is something wrong with this installation.  Please select another directory.");

} // namespace

void InstallManager::Combo7_Click()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    s.trace("Combo7_Click");
    // Keeps programmatic changes of the entry from loading an installation while the selector is
    // not armed with -1.
    if (s.InstallSelectArmed != -1)
        return;
    // Asked before the state is touched: a refusal returns with InstallDir and all indexes as they
    // were.
    if (!pickMayReplaceSetup(m_ctx, c.Combo7, c.Combo7->findText(s.InstallDir)))
        return;
    // The directory is set first because the rebuilding and loading below are for the installation
    // that InstallDir names.
    s.InstallDir = c.Combo7->currentText();
    s.Document.ModIndex = 0;
    s.Document.ChassisIndex = 0;
    s.Document.FormulaIndex = 0;
    s.PlayerIndex = 0;
    s.TrackIndex = 0;
    s.UnitsIndex = 0;
    m_ctx.directories->RebuildPlayerList();
    m_ctx.loader->LoadModData();
    m_ctx.loader->LoadStartingSetup();
    // The new setup's symmetry byte does not set Asymmetric Adjust here: the box keeps its state.
    decodeSetup(s.Document.Image, s.Document.SetupData, s.Document.GearData, s.Document.ModIndex);
    m_ctx.mods->FillModSelectors();
    // UnitsIndex is English now; the option buttons and the speed bands chart follow it.
    selectOption(c.OptUnits[0]);
    m_ctx.drivetrain->FillDrivetrainSelectors();
    m_ctx.display->RefreshAllValues();
    // Another installation's default setup: a new document with no past.
    s.Document.markUnchanged();
    // The history is optional, hence the test. Clearing it keeps undo from bringing back a setup
    // of the installation just left.
    if (m_ctx.history)
        m_ctx.history->clear();
}

void InstallManager::MnuAddInstall_Click()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    s.trace("MnuAddInstall_Click");
    // The && skips the question for an unchanged document.
    if (s.Document.isModified() && m_ctx.dialogs.askYesNo(fileops::messages::SaveFirst))
        m_ctx.files->MnuSave_Click();
    try {
        const FileDialogResult chosen =
            m_ctx.dialogs.openFile(install::kvoExecutableRequest(m_ctx.platform.programDirectory()));
        // A cancelled dialog is no error and ends without a message.
        if (chosen.cancelled)
            return;
        const std::optional<QString> dir = install::installDirOfExecutable(chosen.path);
        if (!dir)
            throw std::runtime_error("no directory in the chosen path");
        // Looked for before the Players check, so a directory already in the list is reported as
        // such whatever it holds.
        for (int i = 0; i < c.Combo7->count(); ++i)
            if (c.Combo7->itemText(i) == *dir) {
                m_ctx.dialogs.message(AlreadyInstalledText, MessageIcon::Information);
                return;
            }
        if (!install::hasPlayersDirectory(*dir)) {
            m_ctx.dialogs.message(NoPlayersText, MessageIcon::Information);
            return;
        }
        // Adding comes after the last check, and the row is then selected by its number, count -
        // 1, to switch to it.
        c.Combo7->addItem(*dir);
        selectEntry(c.Combo7, c.Combo7->count() - 1);
    } catch (const std::exception&) {
        m_ctx.dialogs.beep();
        m_ctx.dialogs.message(BadInstallationText, MessageIcon::Information);
    }
}

std::unique_ptr<FrmInstallDelete> InstallManager::makeDeleteDialog()
{
    const QComboBox* installs = m_ctx.controls.Combo7;
    auto dialog = std::make_unique<FrmInstallDelete>(m_ctx.controls.window);
    for (int i = 0; i < installs->count(); ++i)
        dialog->Combo1->addItem(installs->itemText(i));
    // The first row is preselected, so Delete has a target at once. An empty list gets -1, Qt's
    // value for no selection.
    dialog->Combo1->setCurrentIndex(dialog->Combo1->count() > 0 ? 0 : -1);
    FrmInstallDelete* shown = dialog.get();
    // The deletion runs inside runUserHandler, like a handler of the main window, though the click
    // comes from a dialog.
    QObject::connect(shown->DeleteButton, &QPushButton::clicked, shown,
                     [this, shown] { runUserHandler(m_ctx, [this, shown] { deleteSelected(*shown); }); });
    return dialog;
}

void InstallManager::deleteSelected(FrmInstallDelete& dialog)
{
    QComboBox* list = dialog.Combo1;
    // Read once before the removals, since taking a row out of a combo box can change its current
    // index.
    const int p = list->currentIndex();
    // The last installation stays; with nothing selected there is nothing to delete.
    if (list->count() <= 1 || p < 0)
        return;
    list->removeItem(p);
    list->setCurrentIndex(0);
    QComboBox* installs = m_ctx.controls.Combo7;
    installs->removeItem(p);
    // Row 0 exists here, as at least two rows were there before. Selecting it moves the form off a
    // deleted installation.
    selectEntry(installs, 0);
}

void InstallManager::MnuDeleteInstall_Click()
{
    m_ctx.state.trace("MnuDeleteInstall_Click");
    const std::unique_ptr<FrmInstallDelete> dialog = makeDeleteDialog();
    // Blocks until the dialog closes, and the unique_ptr then deletes it. Several installations
    // can be removed in one showing.
    dialog->exec();
}

} // namespace tw
