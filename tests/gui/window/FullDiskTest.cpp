// The three writers on a full disk (a small tmpfs mounted over the folder written to, then filled):
// each says so, keeps the old file whole, and the setup stays marked as changed.
#include "FileWindow.h"

#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"
#include "core/files/FileMessages.h"
#include "core/files/TextReport.h"
#include "core/platform/ProgramEnd.h"
#include "core/settings/ProgramSettings.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"
#include "gui/window/WindowHandlers.h"

#include <QPushButton>
#include <QTest>

using namespace tw;
using namespace tw::test;
namespace msg = tw::fileops::messages;

// Each row names one command. The branches at the start only work out which folder and file it
// writes, which message it must give and which questions come first; the filling of the disk and
// the checks are then shared.
class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void writersKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Save") << "save";
        QTest::newRow("Export Text File") << "export";
        QTest::newRow("settings at Exit") << "exit";
    }
    void writersKeepTheOldFile()
    {
        QFETCH(QString, command);
        FileWindow w;
        // This text is no setup, report or settings file, so whatever the program wrote in its
        // place would be noticed.
        const QByteArray old = "the file as it was";
        QString dir;
        QString name;
        QString message;
        if (command == "save") {
            const QString path = w.put("x.lo1", w.defaultBytes("67"), "Bob", "Spa");
            w.open(path, {{ModYearDialog::OldFormat, 0}});
            // The answer is yes, so that Save goes on to the write itself instead of stopping at
            // the question.
            w.dialogs().expectQuestion(true, msg::Overwrite);
            dir = w.h.installation.trackDir("Bob", "Spa");
            name = "x.lo1";
            message = msg::saveNotWritten(path);
        } else if (command == "export") {
            dir = w.h.program.path();
            name = reportFileName(w.state().Document.SetupFileName);
            message = fileops::messages::reportNotWrittenMessage(reportPath(dir, w.state().Document.SetupFileName));
            // The old report there differs: replacing it is asked first.
            w.dialogs().expectQuestion(
                true, fileops::messages::replaceReport(reportPath(dir, w.state().Document.SetupFileName)));
        } else {
            dir = w.h.program.path();
            name = settings::SettingsFileName;
            message = settings::notSavedMessage(dir);
            // The edit below leaves unsaved changes, so Exit asks about them first. Not saving
            // them lets Exit go on to the settings file and leaves the setup marked as changed.
            w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        }
        // One step on a value gives the setup an unsaved change, which the last check expects to
        // survive the failed write. It has to come after the setup is opened.
        w.controls().CmdInc[0]->click();
        // Mounted only now because a mount hides what the folder held, including the setup just
        // opened. The old file is put on the new disk, and the object lives until the end of the
        // function, so readFile below still reads from that disk.
        const FullDisk disk(dir, {{name, old}});
        if (!disk.mounted())
            QSKIP("mounting a tmpfs needs root");

        bool ended = false;
        // Exit ends the program by throwing ProgramEnd, which would otherwise leave the test
        // before its checks.
        try {
            if (command == "save")
                w.handlers().saving.MnuSave_Click();
            else if (command == "export")
                w.handlers().saving.MnuExport_Click();
            else
                w.handlers().session.MnuExit_Click();
        } catch (const ProgramEnd&) {
            ended = true;
        }
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList{message});
        // Save alone beeps along with its message; Export and Exit only show theirs.
        QCOMPARE(w.dialogs().beeps, command == "save" ? 1 : 0);
        QCOMPARE(readFile(dir + "/" + name), old);
        // Exit still ends the program although its settings could not be written, while the other
        // two commands return to the window.
        QCOMPARE(ended, command == "exit");
        QVERIFY(w.state().Document.isModified());
    }
};

TW_TEST(FullDiskTest)
#include "FullDiskTest.moc"
