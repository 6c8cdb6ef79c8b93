#include "common/ScriptedDialogs.h"
#include "common/TestRegistry.h"

#include <QTest>

using namespace tw;
using tw::test::ScriptedDialogs;

// The scripted dialogs must catch a handler that asks what nobody expected, asks the wrong kind of
// question, or asks less than the test scripted.
class ScriptedDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void answersInOrderAndRecords();
    void failures_data();
    void failures();
};

void ScriptedDialogsTest::answersInOrderAndRecords()
{
    ScriptedDialogs dialogs;
    dialogs.expectQuestion(true, "Do you want to save the current settings first?");
    dialogs.expectOpenFile("/kvo/Players/Ann/Setups/Spa/car.lo1");
    dialogs.expectModYear(ModYearDialog::OldFormat, int16_t(1));
    dialogs.expectSaveFileCancelled();

    // Neither the message nor the beep has an entry in the script, and neither uses up the answer
    // waiting for the question.
    dialogs.message("This is not a valid Kvo setup file.  Please select another file.", MessageIcon::Information);
    dialogs.beep();
    QVERIFY(dialogs.askYesNo("Do you want to save the current settings first?"));
    FileDialogRequest request;
    request.initialName = "/kvo/*.*1";
    const FileDialogResult opened = dialogs.openFile(request);
    QVERIFY(!opened.cancelled);
    // The title is the last part of the scripted path; the request's initial name plays no part in
    // it.
    QCOMPARE(opened.fileTitle, QString("car.lo1"));
    QCOMPARE(dialogs.chooseModYear(ModYearDialog::OldFormat), std::optional<int16_t>(1));
    QVERIFY(dialogs.saveFile(request).cancelled);

    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(dialogs.beeps, 1);
    // Open and save requests share one list in call order, and a cancelled dialog is recorded as
    // well.
    QCOMPARE(dialogs.fileRequests.size(), 2);
    QCOMPARE(dialogs.fileRequests[0].initialName, QString("/kvo/*.*1"));
    QVERIFY(dialogs.verifyDone());
}

void ScriptedDialogsTest::failures_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("unexpected question") << 0;
    QTest::newRow("open dialog where a question was expected") << 1;
    QTest::newRow("answers left over") << 2;
    QTest::newRow("other question text") << 3;
    QTest::newRow("other mod-year dialog") << 4;
}

void ScriptedDialogsTest::failures()
{
    QFETCH(int, scenario);
    // RecordOnly keeps the provoked failures in a list, so that they do not fail this test itself.
    ScriptedDialogs dialogs(ScriptedDialogs::OnFailure::RecordOnly);
    switch (scenario) {
    case 0:
        QVERIFY(!dialogs.askYesNo("Do you want to save the current settings first?"));
        break;
    case 1:
        dialogs.expectQuestion(true);
        // A mismatch still returns something the caller can handle: the file dialog reports itself
        // cancelled.
        QVERIFY(dialogs.openFile(FileDialogRequest{}).cancelled);
        break;
    case 2:
        dialogs.expectQuestion(true);
        dialogs.expectOpenFileCancelled();
        // A question scripted without a text accepts any wording, so the one fault here is the
        // unused open-file answer.
        QVERIFY(dialogs.askYesNo("Save first?"));
        break;
    case 3:
        dialogs.expectQuestion(true, "Do you want to save the current settings first?");
        dialogs.askYesNo("Quit?");
        break;
    case 4:
        dialogs.expectModYear(ModYearDialog::NewFormat, int16_t(3));
        dialogs.chooseModYear(ModYearDialog::OldFormat);
        break;
    }
    // verifyDone() comes first because in the left-over case nothing has failed until the script
    // is closed.
    QVERIFY(!dialogs.verifyDone());
    QVERIFY(!dialogs.failures().isEmpty());
}

TW_TEST(ScriptedDialogsTest)
#include "ScriptedDialogsTest.moc"
