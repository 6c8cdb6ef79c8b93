// The File and Tools menu commands that work on setup files: open, save, save as and the format
// choice, revert, new, exit and closing the window, text export, the two imports and reverse.
// Each asks what it must through Dialogs, calls its use case (document/SetupCommands) and, when that
// gives a new document, puts it in place and renders it; a use case that fails leaves the document as
// it was and its message is shown.
#pragma once

#include "core/document/SetupDocument.h"
#include "core/platform/Dialogs.h"
#include "core/platform/UserMessage.h"
#include "core/setup/SetupImage.h"
#include "gui/window/FormContext.h"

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
    // Opens path again as it is on disk now, without the save-first question (the user has agreed to
    // drop unsaved edits) and without the mod-year question (the mod stays).
    void reloadSetupFile(const QString& path);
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
    // The open dialog of Open and the imports: filter, selected formula entry, the setup directory.
    FileDialogRequest openRequest() const;
    // The save-changes question of Open, Revert, the imports, a dropped file and Add Install, asked
    // while the setup has unsaved changes (settleUnsavedChanges). False on Cancel or when the user wanted
    // a save that did not happen: the command then stops and nothing changes.
    bool saveFirstIfWanted();
    // The mod a file is opened with: from its name, by the mod-year question, or the current one.
    // Nothing when the question was closed without a choice.
    std::optional<int16_t> modOfFile(const QString& fileTitle, const SetupImage& image);
    // False, after saying so, when mod is not installed in the selected installation.
    bool modIsInstalled(int16_t mod);
    // A file the user named, read and decoded as Open does (its messages and the mod-year question
    // included) into a document of its own; nothing when it cannot be. Compare With takes files of any
    // mod the program has data for, Open only of installed ones.
    enum class ModCheck { Installed, Any };
    std::optional<SetupDocument> openedDocument(const QString& path, const QString& fileTitle, ModCheck check);

private:
    // The bytes of a file the user named, when it is a setup file; else its message is shown.
    std::optional<SetupImage> readChosenFile(const QString& path, bool forImport);
    void openChosenFile(const QString& path, const QString& fileTitle);
    // Save over the file the document names, or Save As for a setup based on a default; false when
    // cancelled, declined or failed (message shown).
    bool save();
    // Save As; false when cancelled, declined or failed.
    bool saveAs();
    // Writes the document (converted when a format is given) and takes the saved document; false after
    // telling the user what failed, with nothing changed.
    bool writeSetup(const QString& path, const QString& fileTitle, std::optional<bool> shortFormat);
    void importHalf(bool chassis);
    // True when no report stands at path, it is the same, or the user agrees to replace it.
    bool mayReplaceReport(const QString& path, const QByteArray& report);
    // The quit question when the setup has changed; unless declined, writes the settings file and ends
    // the program (ProgramEnd{0}). Returns only when the user keeps the program running.
    void quitUnlessDeclined();

    FormContext& m_ctx;
    std::optional<int16_t> m_reloadMod; // set while a reload opens the file again
};

} // namespace tw
