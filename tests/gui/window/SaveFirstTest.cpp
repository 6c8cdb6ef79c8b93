// The save-changes question of the commands that replace the setup: Cancel, and a Save that does not
// happen (Save As cancelled for a default setup, an overwrite declined), stop the command with nothing
// changed and the edits still undoable; Don't Save goes on without saving.
#include "FileWindow.h"
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/files/FileMessages.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FileCommands.h"
#include "gui/window/InstallManager.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace tw::test {

namespace msg = fileops::messages;

class SaveFirstTest : public QObject
{
    Q_OBJECT

    static void commands()
    {
        QTest::addColumn<std::function<void(FileWindow&)>>("command");
        QTest::newRow("Revert To Default")
            << std::function<void(FileWindow&)>([](FileWindow& w) { w.files().MnuRevert_Click(); });
        QTest::newRow("Open") << std::function<void(FileWindow&)>([](FileWindow& w) { w.files().MnuOpen_Click(); });
        QTest::newRow("Import Chassis") << std::function<void(FileWindow&)>(
            [](FileWindow& w) { w.files().MnuImportChassis_Click(); });
        QTest::newRow("Import Drivetrain")
            << std::function<void(FileWindow&)>([](FileWindow& w) { w.files().MnuImportDrivetrain_Click(); });
        // A dropped file and the library's Open both open without the dialog.
        QTest::newRow("dropped file") << std::function<void(FileWindow&)>(
            [](FileWindow& w) { w.files().openSetupFile(w.put("x.lo1", w.defaultBytes("67"))); });
        QTest::newRow("Add Install") << std::function<void(FileWindow&)>(
            [](FileWindow& w) { w.h.form->context().installs->MnuAddInstall_Click(); });
    }
private slots:
    void cancelChangesNothing_data() { commands(); }
    void cancelChangesNothing()
    {
        QFETCH(std::function<void(FileWindow&)>, command);
        FileWindow w;
        w.form().runUserAction("up", [&] { w.controls().CmdInc[0]->click(); });
        const QStringList before = w.shown();
        w.dialogs().expectSaveChanges(SaveChoice::Cancel, w.state().Document.SetupFileName);
        command(w);
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList());
        QCOMPARE(w.shown(), before);
        QVERIFY(w.state().Document.isModified());
        QVERIFY(w.controls().MnuUndo->isEnabled());
    }

    void cancelledSaveAsStopsTheCommand_data() { commands(); }
    void cancelledSaveAsStopsTheCommand()
    {
        QFETCH(std::function<void(FileWindow&)>, command);
        FileWindow w; // on the 1967 default, which Save never overwrites: Save is Save As
        w.controls().CmdInc[0]->click();
        const QStringList before = w.shown();
        w.dialogs().expectSaveChanges(SaveChoice::Save);
        w.dialogs().expectSaveFileCancelled();
        command(w);
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList());
        QCOMPARE(w.shown(), before);
    }

    void declinedOverwriteStopsTheCommand()
    {
        FileWindow w;
        w.open(w.put("x.lo1", w.defaultBytes("67")), {{ModYearDialog::OldFormat, 0}});
        // Another track since the open: Save asks before it writes there, and the user says No.
        w.put("x.lo1", w.defaultBytes("67"), "Ann", "Spa");
        pick(w.controls().Combo5, w.controls().Combo5->findText("Spa"));
        w.controls().CmdInc[0]->click();
        const QStringList before = w.shown();
        w.dialogs().expectSaveChanges(SaveChoice::Save);
        w.dialogs().expectQuestion(false, msg::Overwrite);
        w.files().MnuRevert_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.shown(), before);
    }
};

TW_TEST(SaveFirstTest)

} // namespace tw::test

#include "SaveFirstTest.moc"
