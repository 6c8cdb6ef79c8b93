// The installation list (Combo7): reading and writing the program settings file, the first run,
// switching installations, Add Install and Delete Install.
#pragma once

#include "ui/FormContext.h"

namespace tw {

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

private:
    FormContext& m_ctx;
};

} // namespace tw
