#include "FileWindow.h"

#include "common/TestRegistry.h"
#include "core/files/FileMessages.h"
#include "core/library/LibraryMessages.h"
#include "core/library/SetupNotes.h"
#include "gui/tools/SetupLibraryWindow.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"
#include "gui/window/StepEditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTextCursor>

using namespace tw;
using namespace tw::test;
using library::LibraryModel;
namespace msg = tw::library::messages;

namespace {

// A started main window with its library open and read, over a few setups of the 1967 and 1966 defaults.
struct LibraryWindow
{
    FileWindow w;
    QString fast;
    QString race;
    SetupLibraryWindow* library = nullptr;

    LibraryWindow()
    {
        fast = w.put("fast.lo1", w.defaultBytes("67"));
        writeFile(library::notesPath(fast), "Qualifying, low fuel\nsoft springs");
        race = w.put("race.be1", w.defaultBytes("66"), "Bob", "Spa");
        w.put("broken.lo1", "PGTS", "Bob", "Zandvoort");
        w.controls().MnuSetupLibrary->trigger();
        library = w.form().findChild<SetupLibraryWindow*>();
        settle();
    }
    // Waits until the list has read what is on disk now.
    void settle() const
    {
        QTRY_VERIFY(library && !library->scanner().isScanning());
        QTest::qWait(300); // a folder's change is reported after it settles
        QTRY_VERIFY(!library->scanner().isScanning());
    }
    // Makes the row of a file the current and only selected one.
    void select(const QString& path) const
    {
        const int row = library->filter().mapFromSource(library->model().index(library->model().rowOf(path), 0)).row();
        QVERIFY(row >= 0);
        library->List->selectionModel()->setCurrentIndex(
            library->filter().index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QString listed(const QString& path, int column) const
    {
        const int row = library->model().rowOf(path);
        return row < 0 ? QString() : library->model().text(row, column);
    }
};

} // namespace

class SetupLibraryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A long file name is shown whole while the other columns keep to their width; the window lies on
    // the screen however large its table would like to be.
    void fileColumnShowsTheWholeNameAndTheWindowFits()
    {
        FileWindow w;
        w.form().show();
        const QString name = "qualifying-low-fuel-soft-springs-and-more.lo1";
        w.put(name, w.defaultBytes("67"));
        w.controls().MnuSetupLibrary->trigger();
        auto* library = w.form().findChild<SetupLibraryWindow*>();
        QVERIFY(library);
        QTRY_VERIFY(library->model().rowCount() == 1);
        const int needed = library->List->fontMetrics().horizontalAdvance(name);
        QVERIFY(library->List->columnWidth(LibraryModel::File) > needed);
        QCOMPARE(library->windowType(), Qt::Window);
        QVERIFY(library->screen()->availableGeometry().contains(library->frameGeometry()));
    }

    void fileMenuItemOpensTheListOfEverySetup()
    {
        LibraryWindow l;
        QAction* item = l.w.controls().MnuSetupLibrary;
        QCOMPARE(item->text(), QString("Setup &Library..."));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QVERIFY(l.w.controls().MnuFile->actions().contains(item));
        QVERIFY(l.library->isVisible());
        QVERIFY(!l.library->isModal());

        QCOMPARE(l.library->model().rowCount(), 2);
        QCOMPARE(l.listed(l.fast, LibraryModel::Mod), QString("1965 or 1967"));
        QCOMPARE(l.listed(l.fast, LibraryModel::Notes), QString("Qualifying, low fuel"));
        QCOMPARE(l.listed(l.race, LibraryModel::Player), QString("Bob"));
        QCOMPARE(l.library->Status->text(), "2 setups.  " + msg::leftOut(1) + ".");

        l.library->Search->setText("spa");
        QCOMPARE(l.library->filter().rowCount(), 1);
        QCOMPARE(l.library->Status->text(), "1 of 2 setups shown.  " + msg::leftOut(1) + ".");

        // Opening it again shows the same window.
        l.w.controls().MnuSetupLibrary->trigger();
        QCOMPARE(l.w.form().findChildren<SetupLibraryWindow*>().size(), 1);
    }

    // Enter on a row is Open without its dialog: the save-first question, the mod-year question, the
    // file's player and track, and its notes beside its name.
    void enterOpensTheSetupAsOpenDoes()
    {
        LibraryWindow l;
        l.w.form().runUserAction("up", [&] { l.w.form().context().steps->CmdInc_Click(0); });
        QVERIFY(l.w.state().Document.isModified());
        l.select(l.fast);
        l.w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        l.w.dialogs().expectModYear(ModYearDialog::OldFormat, 0);
        QTest::keyClick(l.library->List, Qt::Key_Return);

        QVERIFY(l.w.dialogs().verifyDone());
        QCOMPARE(l.w.state().Document.SetupFileName, QString("fast.lo1"));
        QVERIFY(!l.w.state().Document.isModified());
        QCOMPARE(l.w.controls().Combo5->currentText(), QString("Monza"));
        QCOMPARE(l.w.controls().LabelNotes->toolTip(), QString("Qualifying, low fuel"));
    }

    void aFileOpenRefusesSaysSoAsOpenDoes()
    {
        LibraryWindow l;
        l.select(l.fast);
        writeFile(l.fast, "PGTS-damaged-since-listed");
        l.w.dialogs().expectModYear(ModYearDialog::OldFormat, 0);
        l.library->openCurrent();
        QCOMPARE(l.w.dialogs().messageTexts(), QStringList{fileops::messages::SomethingWrong});
        QCOMPARE(l.w.state().Document.SetupFileName, QString("67 Tunewright Default.kvdef"));
    }

    void copiesToAnotherTrackWithItsNotes()
    {
        LibraryWindow l;
        l.select(l.fast);
        l.library->copyToTrack("Bob", "Monza");
        const QString copy = l.w.h.installation.trackDir("Bob", "Monza") + "/fast.lo1";
        QCOMPARE(readFile(copy), readFile(l.fast));
        QCOMPARE(library::readNotes(copy), QString("Qualifying, low fuel\nsoft springs"));
        QVERIFY(l.w.dialogs().verifyDone());
        QTRY_COMPARE(l.listed(copy, LibraryModel::Player), QString("Bob"));
    }

    // A file of the same name is replaced only on Yes, and then whole, its old notes with it.
    void asksBeforeReplacingAFile()
    {
        LibraryWindow l;
        const QString target = l.w.put("race.be1", l.w.defaultBytes("66") + "", "Ann", "Spa");
        writeFile(library::notesPath(target), "old notes");
        l.w.put("race.be1", l.w.defaultBytes("69"), "Bob", "Spa");
        const QByteArray before = readFile(target);
        l.select(l.race);

        l.w.dialogs().expectQuestion(false, msg::overwrite("race.be1", "Ann", "Spa"));
        l.library->copyToTrack("Ann", "Spa");
        QCOMPARE(readFile(target), before);
        QCOMPARE(library::readNotes(target), QString("old notes"));

        l.w.dialogs().expectQuestion(true, msg::overwrite("race.be1", "Ann", "Spa"));
        l.library->copyToTrack("Ann", "Spa");
        QCOMPARE(readFile(target), readFile(l.race));
        QVERIFY(!QFileInfo::exists(library::notesPath(target)));
        QVERIFY(l.w.dialogs().verifyDone());
    }

    void aCopyThatCannotBeWrittenSaysSo()
    {
        LibraryWindow l;
        l.select(l.fast);
        l.library->copyToTrack("Nobody", "Nowhere");
        QCOMPARE(l.w.dialogs().messages.size(), 1);
        QVERIFY(l.w.dialogs().messages[0].text.startsWith("fast.lo1 could not be copied to "));
    }

    // Typed notes land beside the setup, show in the list and, for the open setup, in the main window;
    // emptied notes remove their file once the user agrees.
    void notesEditedBesideTheSetup()
    {
        LibraryWindow l;
        l.w.dialogs().expectModYear(ModYearDialog::OldFormat, 0);
        l.select(l.fast);
        l.library->openCurrent();
        QCOMPARE(l.library->Notes->toPlainText(), QString("Qualifying, low fuel\nsoft springs"));

        l.library->Notes->clear();
        QTest::keyClicks(l.library->Notes, QString::fromUtf8("Wet race, Öl warm"));
        l.library->saveNotes();
        QCOMPARE(readFile(library::notesPath(l.fast)), QString::fromUtf8("Wet race, Öl warm").toUtf8());
        QCOMPARE(l.listed(l.fast, LibraryModel::Notes), QString::fromUtf8("Wet race, Öl warm"));
        QCOMPARE(l.w.controls().LabelNotes->toolTip(), QString::fromUtf8("Wet race, Öl warm"));

        // Moving to another setup writes what was typed; its own notes show.
        QTest::keyClicks(l.library->Notes, "!");
        l.select(l.race);
        QCOMPARE(library::readNotes(l.fast), QString::fromUtf8("Wet race, Öl warm!"));
        QCOMPARE(l.library->Notes->toPlainText(), QString());

        l.select(l.fast);
        l.library->Notes->clear();
        l.w.dialogs().expectQuestion(false, msg::removeNotes("fast.lo1"));
        l.library->saveNotes();
        QCOMPARE(library::readNotes(l.fast), QString::fromUtf8("Wet race, Öl warm!"));
        QCOMPARE(l.library->Notes->toPlainText(), QString::fromUtf8("Wet race, Öl warm!"));
        l.library->Notes->clear();
        l.w.dialogs().expectQuestion(true, msg::removeNotes("fast.lo1"));
        l.library->saveNotes();
        QVERIFY(l.w.dialogs().verifyDone());
        QVERIFY(!QFileInfo::exists(library::notesPath(l.fast)));
        QCOMPARE(l.w.controls().LabelNotes->toolTip(), QString());
    }

    // Reopened, the library takes typing into Search, not into the notes of the row selected before;
    // the notes are written when the field is left or on Ctrl+S, and the field's Undo works until then.
    void typingGoesToSearchAndNotesWaitForTheUserToLeave()
    {
        LibraryWindow l;
        l.library->show();
        l.library->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.library));
        l.select(l.fast);
        l.library->Notes->setFocus();
        QTest::keyClick(l.library->Notes, Qt::Key_Escape);
        QVERIFY(!l.library->isVisible());
        l.w.controls().MnuSetupLibrary->trigger();
        QVERIFY(QTest::qWaitForWindowActive(l.library));
        QTest::keyClicks(QApplication::focusWidget(), "spa");
        QCOMPARE(l.library->Search->text(), QString("spa"));
        QCOMPARE(library::readNotes(l.fast), QString("Qualifying, low fuel\nsoft springs"));

        l.library->Search->clear();
        l.select(l.fast);
        l.library->Notes->setFocus();
        l.library->Notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(l.library->Notes, " wet");
        QCOMPARE(library::readNotes(l.fast), QString("Qualifying, low fuel\nsoft springs"));
        QTest::keyClick(l.library->Notes, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(l.library->Notes->toPlainText(), QString("Qualifying, low fuel\nsoft springs"));
        QTest::keyClicks(l.library->Notes, " dry");
        QTest::keyClick(l.library->Notes, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(library::readNotes(l.fast), QString("Qualifying, low fuel\nsoft springs dry"));
        QTest::keyClicks(l.library->Notes, "!");
        l.library->Search->setFocus();
        QCOMPARE(library::readNotes(l.fast), QString("Qualifying, low fuel\nsoft springs dry!"));
        QVERIFY(l.w.dialogs().verifyDone());
    }

    // Closing the program while the notes field has the typing still writes the notes.
    void notesTypedLastAreKeptWhenTheProgramEnds()
    {
        LibraryWindow l;
        l.select(l.race);
        QTest::keyClicks(l.library->Notes, "last words");
        l.w.h.form.reset();
        QCOMPARE(library::readNotes(l.race), QString("last words"));
    }

    void followsFilesAddedAndRemovedWhileOpen()
    {
        LibraryWindow l;
        const QString added = l.w.put("new.ga1", l.w.defaultBytes("GT"), "Bob", "Zandvoort");
        QTRY_COMPARE(l.listed(added, LibraryModel::Mod), QString("GT"));
        QVERIFY(QFile::remove(l.race));
        QTRY_COMPARE(l.library->model().rowOf(l.race), -1);
        QTRY_COMPARE(l.library->PlayerFilter->count(), 3); // All Players, Ann, Bob

        // F5 reads again where no watch would tell.
        QTest::keyClick(l.library, Qt::Key_F5);
        QVERIFY(l.library->scanner().isScanning());
    }
};

TW_TEST(SetupLibraryWindowTest)
#include "SetupLibraryWindowTest.moc"
