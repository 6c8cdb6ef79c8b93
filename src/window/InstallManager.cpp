/*
 * Carries the program settings from the settings file into the state and controls, and back again.
 * Reading has to come before SetupLoader's work, which uses the ModIndex and the Combo7 entries
 * set here. Writing takes the installations from Combo7 and the rest from the state.
 */
#include "window/InstallManager.h"

#include "settings/ProgramSettings.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "ui/MainMenu.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "window/FormState.h"

#include <QAction>
#include <QComboBox>

namespace tw {

void InstallManager::ReadProgramSettings()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    install::ProgramSettings settings;
    try {
        settings = install::loadProgramSettings(m_ctx.dialogs, m_ctx.platform.programDirectory());
    } catch (const install::SettingsError& error) {
        // The code below relies on this call not returning; otherwise default settings would be
        // taken over as if they had been read.
        endProgram(m_ctx.dialogs, error.message().text, error.message().icon);
    }
    s.InstallDir = settings.selectedInstall;
    s.PlayerIndex = settings.PlayerIndex;
    s.Document.ModIndex = settings.ModIndex;
    s.Document.ChassisIndex = settings.ChassisIndex;
    s.Document.FormulaIndex = settings.FormulaIndex;
    s.TrackIndex = settings.TrackIndex;
    s.UnitsIndex = settings.UnitsIndex;
    // Filled before the selection, because the position found in settings.installs is used as an
    // index into this list. An installation missing from it gives -1, which clears the selection.
    refillList(c.Combo7, settings.installs);
    // Not armed during start-up: this only shows the entry.
    selectEntry(c.Combo7, static_cast<int>(settings.installs.indexOf(settings.selectedInstall)));
    s.Document.ShortFormat = !settings.longFormat;
    showFormatChoice(c, s.Document.ShortFormat);
}

void InstallManager::WriteProgramSettings()
{
    const FormState& s = m_ctx.state;
    const FormControls& c = m_ctx.controls;
    install::ProgramSettings settings;
    // Taken from the list and not from InstallDir, which a command line may have replaced for this
    // run.
    settings.selectedInstall = c.Combo7->currentText();
    settings.PlayerIndex = s.PlayerIndex;
    settings.ModIndex = s.Document.ModIndex;
    // The settings hold the opposite flag to the document, so it is inverted here and on reading.
    settings.longFormat = !s.Document.ShortFormat;
    settings.ChassisIndex = s.Document.ChassisIndex;
    settings.FormulaIndex = s.Document.FormulaIndex;
    settings.TrackIndex = s.TrackIndex;
    settings.UnitsIndex = s.UnitsIndex;
    for (int i = 0; i < c.Combo7->count(); ++i)
        settings.installs << c.Combo7->itemText(i);
    const QString programDir = m_ctx.platform.programDirectory();
    // A failed write only warns and returns normally, so the caller can carry on.
    if (!install::saveProgramSettingsFile(programDir, settings))
        m_ctx.dialogs.message(install::notSavedMessage(programDir), MessageIcon::Warning);
}

} // namespace tw
