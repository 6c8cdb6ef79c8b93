// The File and Tools menu commands that work on setup files: open, save, save as and the format
// choice, revert, new, exit and closing the window, text export, the two imports and reverse.
#pragma once

#include "setup/SetupImage.h"
#include "ui/FormContext.h"

#include <QString>

namespace tw {

class FileCommands
{
public:
    explicit FileCommands(FormContext& ctx) : m_ctx(ctx) {}

    void MnuOpen_Click();
    void MnuSave_Click();
    void MnuSaveAs_Click();
    void MnuShortFormat_Click();
    void MnuLongFormat_Click();
    void MnuRevert_Click();
    void MnuNew_Click();
    void MnuExit_Click();
    // The window's close request; false keeps the window open.
    bool QueryClose();
    void MnuExport_Click();
    void MnuImportChassis_Click();
    void MnuImportDrivetrain_Click();
    void MnuReverse_Click();
    // Sets ModIndex for a file from its title and bytes; false when that mod is not installed.
    bool DetectModFromFile(const QString& fileTitle, const SetupImage& image);

private:
    FormContext& m_ctx;
};

}  // namespace tw
