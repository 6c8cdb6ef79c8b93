// The window's seam to every modal interaction: messages, questions, file dialogs, the two mod-year
// dialogs, the beep and the wait cursor. The program uses the Qt implementation (src/ui/QtDialogs);
// tests use a scripted one that answers from a queue and records what was shown.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tw {

enum class MessageIcon { Information, Warning, Critical };

struct UserMessage;

struct FileDialogRequest
{
    QString filter;         // description|pattern pairs separated by "|", or a bare extension
    int selectedFilter = 1; // 1-based, as the filter entries are counted
    bool fileMustExist = false;
    bool hideReadOnly = true;
    bool overwritePrompt = false;
    QString initialName; // may carry a directory and a pattern
    QString title;       // the dialog's own title when empty
};

struct FileDialogResult
{
    bool cancelled = true;
    QString path;      // full path as chosen
    QString fileTitle; // the name without directory
};

enum class ModYearDialog { NewFormat, OldFormat }; // FrmModYear1, FrmModYear2

enum class SaveChoice { Save, DontSave, Cancel };

inline QString saveChangesQuestion(const QString& fileName)
{
    return QStringLiteral("Save the changes to %1?").arg(fileName);
}

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void message(const QString& text, MessageIcon icon, const QString& title = QString()) = 0;
    // Yes/No with the question icon; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& title = QString()) = 0;
    // "Save the changes to <file>?" with Save, Don't Save and Cancel; Cancel is the default and Escape's.
    virtual SaveChoice askSaveChanges(const QString& fileName) = 0;
    virtual FileDialogResult openFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult saveFile(const FileDialogRequest& request) = 0;
    // The chosen ModIndex, or nothing when the dialog was closed without a choice.
    virtual std::optional<int16_t> chooseModYear(ModYearDialog which) = 0;
    virtual void beep() = 0;
    virtual void setWaitCursor(bool on) = 0;

    // A message decided elsewhere, with its beep when it has one.
    void show(const UserMessage& message);
};

} // namespace tw
