/*
 * Runs the window's revert, exit, new-copy and export commands against a real form whose dialogs
 * are answered by a script. A test builds its own FileWindow, edits by clicking a step button,
 * queues the expected answers and then calls the command handler. The answers have to be queued
 * first, because the dialogs come up inside that call. Afterwards verifyDone() and the recorded
 * message texts show which dialogs appeared, and the document, the shown texts and the files on
 * disk show the effect. Ending the program arrives as a ProgramEnd exception, so a test can catch
 * it and go on checking.
 */
#include "FileWindow.h"

#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"
#include "core/catalogue/CatalogueErrors.h"
#include "core/files/FileMessages.h"
#include "core/files/TextReport.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "core/settings/ProgramSettings.h"
#include "core/setup/SlotTable.h"
#include "gui/ui/FormControls.h"
#include "gui/window/Directories.h"
#include "gui/window/FormState.h"
#include "gui/window/WindowHandlers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tw;
using namespace tw::test;
namespace msg = tw::fileops::messages;

// Qt Test runs a slot once for each row of the slot with the same name plus _data, so such a pair
// must be renamed together. The column names and types must also match the QFETCH lines.
class SessionCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void revertDropsEditsAndSaveThenAsksForAName()
    {
        FileWindow w;
        const QStringList atStart = w.shown();
        w.open(w.put("x.lo2", w.defaultBytes("67")), {{ModYearDialog::OldFormat, 0}});
        w.controls().CmdInc[0]->click();
        w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        w.handlers().opening.MnuRevert_Click();
        QCOMPARE(w.state().Document.SetupFileName, QString("67 Tunewright Default.kvdef"));
        QCOMPARE(w.controls().Label4->text(), QString("67 Tunewright Default.kvdef"));
        // x.lo2 was written from these same default bytes, so a difference here could come from
        // the click that revert had to drop.
        QCOMPARE(w.state().Document.Image.bytes(), w.defaultBytes("67"));
        QVERIFY(!w.state().Document.isModified());
        // Chassis, formula and directories stay where the opened file put them.
        QCOMPARE(w.controls().Combo3->currentIndex(), 5);
        // Compares 52 entries, indices 2 to 53, with those taken before the file was opened; the
        // first two are left out.
        QCOMPARE(w.shown().mid(2, 52), atStart.mid(2, 52));

        // The document now bears the default's name, so Save has to ask for a file name. If it
        // wrote to x.lo2 instead, this queued cancel would stay unused and verifyDone() would
        // fail.
        w.dialogs().expectSaveFileCancelled();
        w.handlers().saving.MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList());
    }

    void revertAsksToSaveFirstAndSavesOnYes()
    {
        FileWindow w;
        const QString path = w.put("x.lo1", w.defaultBytes("67"));
        w.open(path, {{ModYearDialog::OldFormat, 0}});
        w.controls().CmdInc[0]->click();
        // Read before the revert, which puts the default's values into SetupData.
        const float edited = slotRow(w.state().Document.SetupData, 0).Current;
        w.dialogs().expectSaveChanges(SaveChoice::Save);
        w.handlers().opening.MnuRevert_Click();
        QVERIFY(w.dialogs().verifyDone());
        // The edit must be in the file on disk, read at the offset of slot 0, while the form is
        // back on the default value.
        QCOMPARE(SetupImage(readFile(path)).readFloat(setupslots::SlotOffsetTable[0]), edited);
        QVERIFY(slotRow(w.state().Document.SetupData, 0).Current != edited);
        QVERIFY(!w.state().Document.isModified());
    }

    // A FIFO in place of the default ends the program as a missing default does, without waiting on it.
    void revertToADefaultThatIsNoFileEnds()
    {
        FileWindow w;
        w.controls().CmdInc[0]->click();
        // Done after the window has started, because the start itself loads the default setup.
        QVERIFY(makeFifo(w.h.program.file("67 Tunewright Default.kvdef")));
        w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, w.handlers().opening.MnuRevert_Click());
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList{catalogue::messages::MissingDefaultSetup});
    }

    // Exit and closing the window: the question only for unsaved changes; ending writes the settings.
    void quitting_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("viaClose");
        QTest::addColumn<SaveChoice>("choice");
        QTest::addColumn<bool>("ends");
        // The choice has no effect in the unchanged rows: quitting() queues the question only when
        // changed is true.
        QTest::newRow("exit unchanged") << false << false << SaveChoice::Cancel << true;
        QTest::newRow("exit changed, Cancel") << true << false << SaveChoice::Cancel << false;
        QTest::newRow("exit changed, Don't Save") << true << false << SaveChoice::DontSave << true;
        // Save on the default setup is Save As: quits once it saved, stays when it was cancelled.
        QTest::newRow("exit changed, Save As cancelled") << true << false << SaveChoice::Save << false;
        QTest::newRow("exit changed, Save As done") << true << false << SaveChoice::Save << true;
        QTest::newRow("close unchanged") << false << true << SaveChoice::Cancel << true;
        QTest::newRow("close changed, Cancel") << true << true << SaveChoice::Cancel << false;
        QTest::newRow("close changed, Don't Save") << true << true << SaveChoice::DontSave << true;
    }
    void quitting()
    {
        QFETCH(bool, changed);
        QFETCH(bool, viaClose);
        QFETCH(SaveChoice, choice);
        QFETCH(bool, ends);
        // Nonzero choices, so that settings written as plain zeros would fail the comparisons at
        // the end.
        FileWindow w({.chassis = 2, .formula = 1, .player = 1});
        const QString settingsPath = settings::settingsFilePath(w.h.program.path());
        // With the old file gone, a settings file found later must have been written by this
        // command.
        QFile::remove(settingsPath);
        if (changed) {
            w.controls().CmdInc[0]->click();
            w.dialogs().expectSaveChanges(choice, w.state().Document.SetupFileName);
        }
        const QString savedAs = w.form().context().directories->SetupDirectory() + "/kept";
        // Save leads on to Save As. The row that ends gets a path and the row that stays gets a
        // cancel; for the other choices no file dialog is queued.
        if (choice == SaveChoice::Save && ends)
            w.dialogs().expectSaveFile(savedAs);
        else if (choice == SaveChoice::Save)
            w.dialogs().expectSaveFileCancelled();
        // Taken after the click, so a refused quit must leave the edit in place too.
        const QStringList before = w.shown();
        bool ended = false;
        try {
            // When the program ends, QueryClose() throws before it returns, so the comparison is
            // reached only when closing was refused.
            if (viaClose)
                QCOMPARE(w.handlers().session.QueryClose(), false);
            else
                w.handlers().session.MnuExit_Click();
        } catch (const ProgramEnd& end) {
            ended = true;
            QCOMPARE(end.exitCode, 0);
        }
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(ended, ends);
        QCOMPARE(QFile::exists(settingsPath), ends);
        if (!ends) {
            QCOMPARE(w.shown(), before);
            QCOMPARE(w.dialogs().messageTexts(), QStringList());
            return;
        }
        // savedAs has no extension, and the pattern finds the file under whichever one was added.
        // Don't Save and the unchanged rows must leave none.
        QCOMPARE(QDir(paths::directoryOf(savedAs)).entryList({"kept.*"}).size(), choice == SaveChoice::Save ? 1 : 0);
        const settings::ProgramSettings saved = settings::parseProgramSettings(readFile(settingsPath));
        QCOMPARE(saved.ChassisIndex, int16_t(2));
        QCOMPARE(saved.FormulaIndex, int16_t(1));
        QCOMPARE(saved.PlayerIndex, int16_t(1));
        QCOMPARE(saved.installs, QStringList{w.h.installation.path()});
    }

    // Goes through the widget's own close(), which returns false when the close event is refused,
    // whereas quitting() calls QueryClose() directly.
    void closingTheWindowWithNoKeepsItOpen()
    {
        FileWindow w;
        w.form().show();
        w.controls().CmdInc[0]->click();
        const QStringList before = w.shown();
        w.dialogs().expectSaveChanges(SaveChoice::Cancel);
        QVERIFY(!w.form().close());
        QVERIFY(w.form().isVisible());
        QCOMPARE(w.shown(), before);
        QVERIFY(w.dialogs().verifyDone());
    }

    void newStartsACopyAndMovesThisWindow_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::addColumn<float>("twips");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("pixels");
        // The step is about the same length in twips at both densities: 33 pixels of 15 twips are
        // 495, and 42 pixels of 12 twips are 504.
        QTest::newRow("96 dpi") << true << 15.0f << 100 << 33;
        QTest::newRow("120 dpi") << true << 12.0f << 100 << 42;
        QTest::newRow("cannot start") << false << 15.0f << 100 << 0;
        // The 1280 x 1024 screen ends 20 pixels to the right of the window: it stays where it is.
        QTest::newRow("no room to its right") << true << 15.0f << -20 << 0;
    }
    void newStartsACopyAndMovesThisWindow()
    {
        QFETCH(bool, starts);
        QFETCH(float, twips);
        QFETCH(int, left);
        QFETCH(int, pixels);
        FileWindow w;
        w.h.platform.newInstanceStarts = starts;
        w.h.platform.twipsX = twips;
        w.h.platform.twipsY = twips;
        // A negative left is the gap to the right edge of the screen. With -20 and a frame 800
        // wide, x is 460 and the frame ends at 1260, so a step of 33 would pass 1280.
        const int x = left >= 0 ? left : 1280 + left - w.form().frameGeometry().width();
        w.form().move(x, 80);
        w.handlers().session.MnuNew_Click();
        QCOMPARE(w.form().pos(), QPoint(x + pixels, 80 + pixels));
        // The row without room still starts its copy and shows no message; only the move is
        // dropped.
        QCOMPARE(w.h.platform.newInstancesStarted, starts ? 1 : 0);
        QCOMPARE(w.dialogs().messageTexts(), starts ? QStringList() : QStringList{msg::NewWindowFailed});
    }

    void secondCopyNamesItselfInItsTitle()
    {
        FileWindow plain;
        QCOMPARE(plain.form().windowTitle(), QString("Tunewright v2.7.0 - 67 Tunewright Default.kvdef[*]"));
        FormHarness h;
        h.saveChoices({});
        // Set before start(), so that the title is already built with the copy number. The [*] is
        // Qt's place for the modified mark, and windowTitle() returns it as written.
        h.platform.copy = 2;
        h.start();
        QCOMPARE(h.form->windowTitle(), QString("Tunewright v2.7.0 (2) - 67 Tunewright Default.kvdef[*]"));
    }

    void exportWritesTheReportOfTheShownSetup()
    {
        FileWindow w({.units = 1});
        w.open(w.put("fast.lo1", w.defaultBytes("69")), {{ModYearDialog::NewFormat, 3}});
        w.handlers().saving.MnuExport_Click();
        QCOMPARE(w.dialogs().messages.size(), 0);
        // Compared byte for byte, so a change to the report's layout, wording or line ends needs a
        // new fixture as well.
        const QByteArray expected = readFile(TW_SOURCE_DIR "/tests/fixtures/report/fast-1969-default.txt");
        QCOMPARE(w.h.program.read("fast.txt"), expected);
    }

    // The same report again is written without a word; one that differs is replaced only when agreed.
    void exportAsksBeforeReplacingADifferentReport_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replaced") << true;
        QTest::newRow("kept") << false;
    }
    void exportAsksBeforeReplacingADifferentReport()
    {
        QFETCH(bool, replace);
        FileWindow w;
        const QString path = reportPath(w.h.program.path(), w.state().Document.SetupFileName);
        w.handlers().saving.MnuExport_Click();
        const QByteArray first = readFile(path);
        // Nothing has changed and no question is queued for this second export.
        w.handlers().saving.MnuExport_Click();
        QVERIFY(w.dialogs().verifyDone());
        // The edit makes the next report differ from the one on disk, which brings up the
        // question.
        w.controls().CmdInc[0]->click();
        w.dialogs().expectQuestion(replace, fileops::messages::replaceReport(path));
        w.handlers().saving.MnuExport_Click();
        QVERIFY(w.dialogs().verifyDone());
        // Agreeing must leave a file that differs from the first report; declining must leave the
        // first one as it was.
        QCOMPARE(readFile(path) == first, !replace);
    }

    void exportThatCannotWriteSaysSo_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("report path taken by a directory") << "directory";
        QTest::newRow("gear set outside the table") << "gear set";
    }
    void exportThatCannotWriteSaysSo()
    {
        QFETCH(QString, failure);
        FileWindow w;
        // Built by the same function and from the same name as the report itself, so the directory
        // made below lies exactly where the file would go.
        const QString path = reportPath(w.h.program.path(), w.state().Document.SetupFileName);
        QString message;
        if (failure == "directory") {
            QDir().mkpath(path);
            message = fileops::messages::reportNotWrittenMessage(path);
        } else {
            // Put straight into the setup data, without going through the form's controls.
            slotRow(w.state().Document.SetupData, 44).Current = 95;
            message = fileops::messages::reportBadGearSetMessage();
        }
        w.handlers().saving.MnuExport_Click();
        QCOMPARE(w.dialogs().messageTexts(), QStringList{message});
        // Holds for both rows: the directory is still a directory, and the bad gear set leaves no
        // partly written report.
        QCOMPARE(QFileInfo(path).isFile(), false);
    }
};

TW_TEST(SessionCommandTest)
#include "SessionCommandTest.moc"
