// The installation list (Combo7): reading and writing the program settings file, the first run,
// switching installations, Add Install and Delete Install.
#pragma once

#include "gui/window/FormContext.h"

#include <memory>

namespace tw {

class FrmInstallDelete;

class InstallManager
{
public:
    explicit InstallManager(FormContext& ctx) : m_ctx(ctx) {}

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

    FormContext& m_ctx;
};

} // namespace tw
