// The File and Tools menu commands that work on setup files: open, save, save as and the format
// choice, revert, new, exit and closing the window, text export, the two imports and reverse.
// Commands that may fail midway prepare everything on copies (image, tables, lists) and change the
// window only once nothing can fail any more; what the window shows is snapshotted and put back should
// a control's handler fail all the same.
#pragma once

#include "platform/Dialogs.h"
#include "setup/SetupImage.h"
#include "window/FormContext.h"

#include <QString>
#include <optional>

namespace tw {

class FileCommands
{
public:
    explicit FileCommands(FormContext& ctx) : m_ctx(ctx) {}

    void MnuOpen_Click();
    // Opens a file named without the open dialog (dropped on the window, picked in the setup library)
    // exactly as Open does once its dialog has given the file: the same questions, checks and messages.
    void openSetupFile(const QString& path);
    void MnuSave_Click();
    void MnuSaveAs_Click();
    void MnuShortFormat_Click();
    void MnuLongFormat_Click();
    void MnuRevert_Click();
    void MnuNew_Click();
    void MnuExit_Click();
    // The window's close request; false keeps the window open. Ending the program throws ProgramEnd{0}
    // after the settings file is written.
    bool QueryClose();
    void MnuExport_Click();
    void MnuImportChassis_Click();
    void MnuImportDrivetrain_Click();
    void MnuReverse_Click();
    // Sets ModIndex for a file from its title and bytes; false when that mod is not installed.
    bool DetectModFromFile(const QString& fileTitle, const SetupImage& image);

    // The open dialog of Open and the imports: filter, selected formula entry, the setup directory.
    FileDialogRequest openRequest() const;

private:
    // When the setup has changed, asks whether to save first and saves on Yes.
    void askSaveFirst();
    // The file a user picks for an import in the open dialog titled title, read and tested; nothing when
    // the dialog was cancelled or the file is no setup file (its message shown). Throws when the file
    // cannot be read.
    std::optional<SetupImage> pickSetupFile(FileDialogResult& chosen, const QString& title);
    std::optional<SetupImage> readChosenFile(const FileDialogResult& chosen);
    void openChosenFile(const FileDialogResult& chosen);
    // Encodes a copy of the image (converted when a format is given), writes it and, only then, takes
    // the copy, the refreshed ratios and the file's name as the program's. False after telling the user what failed.
    bool writeSetup(const QString& path, const QString& fileTitle, std::optional<bool> shortChosen);
    void saveFailed(const QString& text);
    bool commitOpen(const QString& fileTitle, const QString& path, const SetupImage& buffer, int16_t modBefore);
    void importHalf(bool chassis);
    // The quit question when the setup has changed; unless declined, writes the settings file and ends
    // the program (ProgramEnd{0}). Returns only when the user keeps the program running.
    void quitUnlessDeclined();

    FormContext& m_ctx;
};

} // namespace tw
