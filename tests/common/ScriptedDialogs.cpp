/*
 * Answers the program's dialogs from a queue that a test fills beforehand. The expect methods
 * append answers; a question or dialog override records what it was asked and then calls take,
 * which hands out the front answer if its kind fits. When there is no fitting answer the override
 * returns a refusing or empty result, so the calling code goes on without waiting for a user.
 * Plain messages are recorded and need no answer. Failures collect in m_failures, and verifyDone
 * belongs at the end of a test, once no more prompts can come.
 */
#include "ScriptedDialogs.h"

#include <QTest>

#include <algorithm>

namespace tw::test {

namespace {

const char* kindName(ScriptedDialogs::PromptKind kind)
{
    // There is no default label, so a compiler can warn when a new kind is not handled here.
    // ModYear breaks out to the last return, which gives every path a value.
    switch (kind) {
    case ScriptedDialogs::PromptKind::Question:
        return "question";
    case ScriptedDialogs::PromptKind::SaveChanges:
        return "save-changes question";
    case ScriptedDialogs::PromptKind::OpenFile:
        return "open-file dialog";
    case ScriptedDialogs::PromptKind::SaveFile:
        return "save-file dialog";
    case ScriptedDialogs::PromptKind::ModYear:
        break;
    }
    return "mod-year dialog";
}

} // namespace

FileDialogResult ScriptedDialogs::chosen(const QString& path)
{
    FileDialogResult result;
    // A result left at its defaults is what the cancelled dialogs hand back, so a picked file has
    // to clear the flag.
    result.cancelled = false;
    result.path = path;
    // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last
    // separator of either style. For "a/b.lo1" that is 1, and the title starts at 2: "b.lo1". A
    // bare name starts at -1 + 1 = 0 and is kept whole.
    result.fileTitle = path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
    return result;
}

void ScriptedDialogs::expectQuestion(bool yes, const QString& text)
{
    Answer answer{PromptKind::Question};
    answer.yes = yes;
    answer.text = text;
    m_answers.push_back(answer);
}

void ScriptedDialogs::expectSaveChanges(SaveChoice choice, const QString& fileName)
{
    Answer answer{PromptKind::SaveChanges};
    answer.choice = choice;
    answer.text = fileName;
    m_answers.push_back(answer);
}

void ScriptedDialogs::expectOpenFile(const QString& path)
{
    Answer answer{PromptKind::OpenFile};
    answer.file = chosen(path);
    m_answers.push_back(answer);
}

void ScriptedDialogs::expectOpenFileCancelled()
{
    m_answers.push_back(Answer{PromptKind::OpenFile});
}

void ScriptedDialogs::expectSaveFile(const QString& path)
{
    Answer answer{PromptKind::SaveFile};
    answer.file = chosen(path);
    m_answers.push_back(answer);
}

void ScriptedDialogs::expectSaveFileCancelled()
{
    m_answers.push_back(Answer{PromptKind::SaveFile});
}

void ScriptedDialogs::expectModYear(ModYearDialog which, std::optional<int16_t> choice)
{
    Answer answer{PromptKind::ModYear};
    answer.modYearDialog = which;
    // An empty choice is a valid answer, the dialog left without a year. chooseModYear then
    // returns nullopt just as it does for an unexpected prompt, but no failure is recorded.
    answer.modYear = choice;
    m_answers.push_back(answer);
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Message& m : messages)
        texts << m.text;
    return texts;
}

void ScriptedDialogs::fail(const QString& why)
{
    // Kept in both modes, so verifyDone returns false under RecordOnly as well.
    m_failures << why;
    // Outside a running test function there is no test to mark. qFail marks the test but does not
    // leave it, so the caller still has to return a result.
    if (m_onFailure == OnFailure::FailTest && QTest::currentTestFunction())
        QTest::qFail(qPrintable("ScriptedDialogs: " + why), __FILE__, __LINE__);
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(PromptKind kind, const QString& prompt)
{
    if (m_answers.empty()) {
        fail(QString("unexpected %1: %2").arg(kindName(kind), prompt));
        return std::nullopt;
    }
    // The answer stays in the queue on a mismatch: with an open-file answer waiting, a stray
    // question fails, and the open-file dialog after it is still answered.
    if (m_answers.front().kind != kind) {
        fail(QString("%1 came (%2) where a %3 was expected")
                 .arg(kindName(kind), prompt, kindName(m_answers.front().kind)));
        return std::nullopt;
    }
    // Copied before pop_front, which destroys the element that front refers to.
    Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

bool ScriptedDialogs::verifyDone()
{
    if (!m_answers.empty()) {
        QStringList left;
        for (const Answer& answer : m_answers)
            left << kindName(answer.kind);
        fail("answers left over: " + left.join(", "));
        // Keeps a second call from reporting the same answers again. The recorded failure stays,
        // so that call returns false too.
        m_answers.clear();
    }
    return m_failures.isEmpty();
}

void ScriptedDialogs::message(const QString& text, MessageIcon icon, const QString& title)
{
    messages.push_back({text, icon, title});
}

bool ScriptedDialogs::askYesNo(const QString& text, const QString&)
{
    // Recorded before take, so that unexpected questions are in the list as well.
    questions << text;
    const std::optional<Answer> answer = take(PromptKind::Question, text);
    if (!answer)
        return false;
    // The answer is already used up here, so a wrong text fails the test but the scripted yes or
    // no is still returned.
    if (!answer->text.isEmpty() && answer->text != text)
        fail(QString("question \"%1\" where \"%2\" was expected").arg(text, answer->text));
    return answer->yes;
}

SaveChoice ScriptedDialogs::askSaveChanges(const QString& fileName)
{
    const QString text = saveChangesQuestion(fileName);
    questions << text;
    const std::optional<Answer> answer = take(PromptKind::SaveChanges, text);
    if (!answer)
        return SaveChoice::Cancel;
    // Compared with the file name alone, while the list of questions holds the whole sentence.
    if (!answer->text.isEmpty() && answer->text != fileName)
        fail(QString("save-changes question about \"%1\" where \"%2\" was expected").arg(fileName, answer->text));
    return answer->choice;
}

FileDialogResult ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    fileRequests << request;
    // The initial name only makes the failure text readable; it is not compared with the answer.
    const std::optional<Answer> answer = take(PromptKind::OpenFile, request.initialName);
    return answer ? answer->file : FileDialogResult{};
}

FileDialogResult ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    fileRequests << request;
    const std::optional<Answer> answer = take(PromptKind::SaveFile, request.initialName);
    return answer ? answer->file : FileDialogResult{};
}

std::optional<int16_t> ScriptedDialogs::chooseModYear(ModYearDialog which)
{
    modYearDialogs << which;
    const QString name = which == ModYearDialog::NewFormat ? "FrmModYear1" : "FrmModYear2";
    const std::optional<Answer> answer = take(PromptKind::ModYear, name);
    if (!answer)
        return std::nullopt;
    if (answer->modYearDialog != which)
        fail(name + " came where the other mod-year dialog was expected");
    return answer->modYear;
}

} // namespace tw::test
