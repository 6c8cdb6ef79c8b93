/*
 * Moves the program settings between their file, the shared form state and the controls. Reading
 * fills the state, the installation list and the format menu; writing gathers the same values back
 * from them, so a setting added to one method needs its counterpart in the other.
 */
#include "install/InstallManager.h"

#include "install/ProgramSettings.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "ui/FormState.h"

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
        endProgram(m_ctx.dialogs, error.message().text, error.message().icon);
    }
    s.InstallDir = settings.selectedInstall;
    s.PlayerIndex = settings.PlayerIndex;
    s.ModIndex = settings.ModIndex;
    s.ChassisIndex = settings.ChassisIndex;
    s.FormulaIndex = settings.FormulaIndex;
    s.TrackIndex = settings.TrackIndex;
    s.UnitsIndex = settings.UnitsIndex;
    // The list must be filled before an entry can be selected in it. indexOf gives -1 if the
    // selected installation is not among the entries.
    refillList(c.Combo7, settings.installs);
    // Not armed during start-up: this only shows the entry.
    selectEntry(c.Combo7, static_cast<int>(settings.installs.indexOf(settings.selectedInstall)));
    // The two entries are set to opposite states, so exactly one format is ticked after start-up.
    c.MnuLongFormat->setChecked(settings.longFormat);
    c.MnuShortFormat->setChecked(!settings.longFormat);
}

void InstallManager::WriteProgramSettings()
{
    const FormState& s = m_ctx.state;
    const FormControls& c = m_ctx.controls;
    install::ProgramSettings settings;
    // Taken from the list as shown, not from the state's InstallDir.
    settings.selectedInstall = c.Combo7->currentText();
    settings.PlayerIndex = s.PlayerIndex;
    settings.ModIndex = s.ModIndex;
    // Anything but a ticked short format is saved as long.
    settings.longFormat = !c.MnuShortFormat->isChecked();
    settings.ChassisIndex = s.ChassisIndex;
    settings.FormulaIndex = s.FormulaIndex;
    settings.TrackIndex = s.TrackIndex;
    settings.UnitsIndex = s.UnitsIndex;
    for (int i = 0; i < c.Combo7->count(); ++i)
        settings.installs << c.Combo7->itemText(i);
    const QString programDir = m_ctx.platform.programDirectory();
    // A failed save only brings up a warning, and the method then returns normally.
    if (!install::saveProgramSettingsFile(programDir, settings))
        m_ctx.dialogs.message(install::notSavedMessage(programDir), MessageIcon::Warning);
}

} // namespace tw
