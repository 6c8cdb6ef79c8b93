// The save-first question of the commands that replace the setup: answered Yes, a save that does not
// happen (refused for a default setup, failed, declined) stops the command with nothing changed; No
// goes on without saving.
#include "FileWindow.h"
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/files/FileMessages.h"
#include "gui/ui/FormControls.h"
#include "gui/window/InstallManager.h"
#include "gui/window/WindowHandlers.h"

#include <QPushButton>
#include <QTest>
#include <functional>

namespace tw::test {

namespace msg = fileops::messages;

class SaveFirstTest : public QObject
{
    Q_OBJECT

private slots:
    void refusedSaveStopsTheCommand_data()
    {
        QTest::addColumn<std::function<void(FileWindow&)>>("command");
        QTest::newRow("Revert To Default")
            << std::function<void(FileWindow&)>([](FileWindow& w) { w.handlers().opening.MnuRevert_Click(); });
        QTest::newRow("Open") << std::function<void(FileWindow&)>(
            [](FileWindow& w) { w.handlers().opening.MnuOpen_Click(); });
        QTest::newRow("Import Chassis") << std::function<void(FileWindow&)>(
            [](FileWindow& w) { w.handlers().tools.MnuImportChassis_Click(); });
        QTest::newRow("Add Install") << std::function<void(FileWindow&)>(
            [](FileWindow& w) { w.h.form->context().installs->MnuAddInstall_Click(); });
    }
    void refusedSaveStopsTheCommand()
    {
        QFETCH(std::function<void(FileWindow&)>, command);
        FileWindow w; // on the 1967 default, which Save never overwrites
        w.controls().CmdInc[0]->click();
        const QStringList before = w.shown();
        w.dialogs().expectQuestion(true, msg::SaveFirst);
        command(w);
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList{msg::DefaultNotOverwritten});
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
        w.dialogs().expectQuestion(true, msg::SaveFirst);
        w.dialogs().expectQuestion(false, msg::Overwrite);
        w.handlers().opening.MnuRevert_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.shown(), before);
    }
};

TW_TEST(SaveFirstTest)

} // namespace tw::test

#include "SaveFirstTest.moc"
