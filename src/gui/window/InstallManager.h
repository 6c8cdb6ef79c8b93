// The installation list (Combo7): reading and writing the program settings file, the first run,
// switching installations, Add Install and Delete Install.
#pragma once

#include <memory>

namespace tw {

class Dialogs;
class Directories;
class DocumentHistory;
class DrivetrainSelectors;
class FrmInstallDelete;
class ModSelection;
class Platform;
class SaveCommands;
class SetupLoader;
class ValueDisplay;
struct FormControls;
struct FormState;

class InstallManager
{
public:
    struct Collaborators
    {
        FormState& state;
        FormControls& controls;
        Dialogs& dialogs;
        Platform& platform;
        Directories& directories;
        SetupLoader& loader;
        ModSelection& mods;
        DrivetrainSelectors& drivetrain;
        ValueDisplay& display;
        SaveCommands& saving;
        DocumentHistory* history; // none in tests that build handlers without a window
    };
    explicit InstallManager(Collaborators with) : m_with(with) {}

    // Start-up: reads the settings file beside the program, or runs the first-run procedure.
    void ReadProgramSettings();
    // Normal exit only.
    void WriteProgramSettings();
    void Combo7_Click();
    void MnuAddInstall_Click();
    void MnuDeleteInstall_Click();

    // The delete dialog filled from Combo7 and wired (Delete removes, Cancel closes), not yet shown:
    // MnuDeleteInstall_Click runs it modally; a test clicks its buttons itself. The switch that Delete
    // runs goes through Combo7's own wrapped handler, so nothing it raises crosses the dialog's loop.
    std::unique_ptr<FrmInstallDelete> makeDeleteDialog();

private:
    void deleteSelected(FrmInstallDelete& dialog);

    Collaborators m_with;
};

} // namespace tw
