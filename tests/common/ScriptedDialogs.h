// Dialogs for tests: records every message and beep, and answers questions, file dialogs and mod-year
// dialogs from a queue of expected prompts. A prompt nobody expected, a prompt of another kind than the
// next answer, or answers left over (verifyDone) is a failure of the running test.
#pragma once

#include "core/platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

namespace tw::test {

class ScriptedDialogs : public Dialogs
{
public:
    enum class OnFailure { FailTest, RecordOnly };
    explicit ScriptedDialogs(OnFailure onFailure = OnFailure::FailTest) : m_onFailure(onFailure) {}

    struct Message
    {
        QString text;
        MessageIcon icon;
        QString title;
    };
    enum class PromptKind { Question, SaveChanges, OpenFile, SaveFile, ModYear };

    // Expected prompts, answered in order. A non-empty text must equal the question's text.
    void expectQuestion(bool yes, const QString& text = QString());
    // The save-changes question; a non-empty fileName must be the one asked about.
    void expectSaveChanges(SaveChoice choice, const QString& fileName = QString());
    void expectOpenFile(const QString& path); // the user picks this file
    void expectOpenFileCancelled();
    void expectSaveFile(const QString& path);
    void expectSaveFileCancelled();
    void expectModYear(ModYearDialog which, std::optional<int16_t> choice);

    // What was shown, in order.
    QList<Message> messages;
    QStringList questions;
    QList<FileDialogRequest> fileRequests;
    QList<ModYearDialog> modYearDialogs;
    int beeps = 0;
    bool waitCursor = false;

    QStringList messageTexts() const;
    // Failures so far (unexpected or mismatched prompts).
    const QStringList& failures() const { return m_failures; }
    // True when every expected prompt came and nothing failed; fails the test otherwise.
    bool verifyDone();

    void message(const QString& text, MessageIcon icon, const QString& title = QString()) override;
    bool askYesNo(const QString& text, const QString& title = QString()) override;
    SaveChoice askSaveChanges(const QString& fileName) override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    std::optional<int16_t> chooseModYear(ModYearDialog which) override;
    void beep() override { ++beeps; }
    void setWaitCursor(bool on) override { waitCursor = on; }

private:
    struct Answer
    {
        PromptKind kind;
        bool yes = false;
        SaveChoice choice = SaveChoice::Cancel;
        QString text;
        FileDialogResult file;
        ModYearDialog modYearDialog = ModYearDialog::NewFormat;
        std::optional<int16_t> modYear;
    };
    // The next answer when it is of this kind; otherwise a failure and nothing.
    std::optional<Answer> take(PromptKind kind, const QString& prompt);
    void fail(const QString& why);
    static FileDialogResult chosen(const QString& path);

    OnFailure m_onFailure;
    std::deque<Answer> m_answers;
    QStringList m_failures;
};

} // namespace tw::test
