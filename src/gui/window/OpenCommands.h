// Reading setups in: Open (the dialog, a dropped file, the library's Open), Revert To Default, and the
// file Compare With sets beside the setup. Each asks what it must through Dialogs, calls its use case
// (document/SetupCommands) and, when that gives a new document, puts it in place and renders it; a use
// case that fails leaves the document as it was and its message is shown. Opening starts a new undo
// history and records no step.
#pragma once

#include "core/document/SetupDocument.h"
#include "core/platform/Dialogs.h"
#include "core/setup/SetupImage.h"
#include "gui/window/OpenSetup.h"

#include <QString>
#include <optional>

namespace tw {

class ChartView;
class Directories;
class DocumentHistory;
class EditOptions;
class Platform;
class SaveCommands;
class ValueDisplay;
struct FormControls;
struct FormState;

class OpenCommands
{
public:
    struct Collaborators
    {
        FormState& state;
        FormControls& controls;
        Dialogs& dialogs;
        Platform& platform;
        Directories& directories;
        ValueDisplay& display;
        ChartView& charts;
        EditOptions& options;
        SaveCommands& saving;
        DocumentHistory* history; // none in tests that build handlers without a window
        OpenSetup* openSetup;     // likewise
    };
    explicit OpenCommands(Collaborators with) : m_with(with) {}

    void MnuOpen_Click();
    // Opens a file named without the open dialog (dropped on the window, picked in the setup library)
    // exactly as Open does once its dialog has given the file: the same questions, checks and messages.
    void openSetupFile(const QString& path);
    // Opens path again as it is on disk now, without the save-first question (the user has agreed to
    // drop unsaved edits) and without the mod-year question (the mod stays).
    void reloadSetupFile(const QString& path);
    void MnuRevert_Click();
    // Compare With's file, picked with Open's dialog and opened into a document of its own.
    std::optional<OtherSetup> chooseOtherSetup();

    // The open dialog of Open and the imports: filter, selected formula entry, the setup directory.
    FileDialogRequest openRequest() const;
    // The bytes of a file the user named, when it is a setup file; else its message is shown (to an
    // import, as no setup file).
    std::optional<SetupImage> readChosenFile(const QString& path, bool forImport);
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
    void openChosenFile(const QString& path, const QString& fileTitle);

    Collaborators m_with;
    std::optional<int16_t> m_reloadMod; // set while a reload opens the file again
};

} // namespace tw
