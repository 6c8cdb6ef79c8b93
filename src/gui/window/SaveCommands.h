// Writing the setup: Save, Save As and the Save As Format choice, Export Text File, and the save-first
// question other commands ask. Each asks what it must through Dialogs and calls its use case
// (document/SetupCommands); a save that fails leaves the document as it was and its message is shown.
// A save moves the undo history's clean point and records no step.
#pragma once

#include <QString>
#include <optional>

namespace tw {

class Dialogs;
class Directories;
class DocumentHistory;
class OpenSetup;
class Platform;
class ValueDisplay;
struct FormControls;
struct FormState;

class SaveCommands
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
        DocumentHistory& history;
        OpenSetup& openSetup;
    };
    explicit SaveCommands(Collaborators with) : m_with(with) {}

    void MnuSave_Click();
    void MnuSaveAs_Click();
    void MnuShortFormat_Click();
    void MnuLongFormat_Click();
    void MnuExport_Click();
    // "Save the changes to <file>?" before a command that replaces the setup, asked while it has unsaved
    // changes: Save saves, Don't Save goes on. False on Cancel or when the user wanted a save that did
    // not happen: the command then stops and nothing changes.
    bool saveFirstIfWanted();
    // Save over the file the document names, or Save As for a setup based on a default; false when
    // cancelled, declined or failed (message shown).
    bool save();
    // Save As; false when cancelled, declined or failed.
    bool saveAs();

private:
    // True when no report stands at path, it is the same, or the user agrees to replace it.
    bool mayReplaceReport(const QString& path, const QByteArray& report);
    // Writes the document (converted when a format is given) and takes the saved document; false after
    // telling the user what failed, with nothing changed.
    bool writeSetup(const QString& path, const QString& fileTitle, std::optional<bool> shortFormat);

    Collaborators m_with;
};

} // namespace tw
