/*
 * Runs Save and Save As against scripted dialogs and real files in a temporary installation, then
 * compares the bytes on disk with the document's image. Save writes to the current player and
 * track under the document's name, and asks when that is not the file the document came from. A
 * setup based on a default goes to Save As instead. Save As sets the extension itself and may
 * convert the format. After a success the document is unmodified; after a refusal or failure the
 * window and the disk must be as before.
 */
#include "FileWindow.h"
#include "WindowActions.h"

#include "common/TestRegistry.h"
#include "core/files/FileMessages.h"
#include "core/setup/SlotTable.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tw;
using namespace tw::test;
namespace msg = tw::fileops::messages;

namespace {

// Byte positions in the setup file. The rear wing follows the front wing's four bytes at 261.
constexpr int RearWingOffset = 265;
// A gear is stored twice, as a ratio here and as the number of its gear set below. Both have to be
// written together.
constexpr int ThirdGearRatioOffset = 28;
constexpr int ThirdGearSetOffset = 64;

} // namespace

class SaveCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void saveWritesAnUnchangedFileBackByteForByte()
    {
        FileWindow w;
        const QByteArray original = w.defaultBytes("67");
        const QString path = w.put("x.lo1", original);
        w.open(path, {{ModYearDialog::OldFormat, 0}});

        // One step up and one down end on the starting value. The bytes written must then equal
        // the original, so neither the steps nor the encoding may leave a rounding error behind.
        w.controls().CmdInc[0]->click();
        w.controls().CmdDec[0]->click();
        // Saving a file over itself asks nothing.
        w.files().MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(readFile(path), original);
        QVERIFY(!w.state().Document.isModified());
    }

    // Another track chosen since the open: Save would write another file, and asks before it does.
    void saveAsksBeforeWritingAnotherFile()
    {
        FileWindow w;
        const QByteArray original = w.defaultBytes("67");
        w.open(w.put("x.lo1", original), {{ModYearDialog::OldFormat, 0}});
        const QString other = w.put("x.lo1", original, "Ann", "Spa");
        // The name stays x.lo1, but the directory that Save writes to is now Spa's, where a file
        // of that name already lies.
        pick(w.controls().Combo5, w.controls().Combo5->findText("Spa"));
        w.controls().CmdInc[0]->click();
        // Answering No must keep both the other file and the mark for unsaved changes.
        w.dialogs().expectQuestion(false, msg::Overwrite);
        w.files().MnuSave_Click();
        QCOMPARE(readFile(other), original);
        QVERIFY(w.state().Document.isModified());

        w.dialogs().expectQuestion(true, msg::Overwrite);
        w.files().MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        QVERIFY(readFile(other) != original);
        QVERIFY(!w.state().Document.isModified());
        // Now it is the document's own file.
        w.controls().CmdDec[0]->click();
        w.files().MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(readFile(other), original);
    }

    void aChangedGearSetIsSavedWithItsRatio()
    {
        FileWindow w;
        const QString path = w.put("x.lo1", w.defaultBytes("67"));
        w.open(path, {{ModYearDialog::OldFormat, 0}});
        const int before = SetupImage(readFile(path)).readInteger(ThirdGearSetOffset);
        // Slot 44 is the third gear, as gear n has slot 41 + n.
        w.controls().CmdInc[44]->click();
        w.dialogs().expectQuestion(true, msg::Overwrite);
        w.files().MnuSave_Click();
        const SetupImage saved(readFile(path));
        const int index = saved.readInteger(ThirdGearSetOffset);
        QCOMPARE(index, before + 1);
        // The ratio must be the table's value for the new number. A file with the new number and
        // the old ratio would contradict itself.
        QCOMPARE(saved.readFloat(ThirdGearRatioOffset), w.state().Document.GearData.ratio(index));
    }

    // Save As starts from the name of the user's own file; from a default's, which Save never writes, it
    // offers the setup extension alone.
    void saveAsStartsFromTheCurrentName()
    {
        FileWindow w;
        w.dialogs().expectSaveFileCancelled();
        w.files().MnuSaveAs_Click();
        const QString dir = w.h.installation.trackDir("Ann", "Monza");
        // The extension is made from the chassis code and the formula's digit, here bb and 1.
        QCOMPARE(w.dialogs().fileRequests.last().initialName, dir + "/*.bb1");
        w.open(w.put("x.lo1", w.defaultBytes("67")), {{ModYearDialog::OldFormat, 0}});
        w.dialogs().expectSaveFileCancelled();
        w.files().MnuSaveAs_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().fileRequests.last().initialName, dir + "/x.lo1");
    }

    // Save on a setup based on a default is Save As: cancelled, nothing is written anywhere.
    void saveOnTheDefaultSetupIsSaveAs()
    {
        FileWindow w;
        const QStringList before = w.shown();
        w.dialogs().expectSaveFileCancelled();
        w.files().MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList());
        // A cancelled dialog must leave no file behind, not even an empty one.
        QCOMPARE(QDir(w.h.installation.trackDir("Ann", "Monza")).entryList(QDir::Files), QStringList());
        QCOMPARE(w.shown(), before);

        const QString dir = w.h.installation.trackDir("Ann", "Monza");
        w.dialogs().expectSaveFile(dir + "/mine");
        w.files().MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        // The typed name has no extension. The program adds it, and the document takes over the
        // full name.
        QCOMPARE(w.state().Document.SetupFileName, QString("mine.bb1"));
        QVERIFY(QFile::exists(dir + "/mine.bb1"));
        QVERIFY(!w.state().Document.isModified());
    }

    // Save As converts only 1965 and 1967 setups, to the format the menu has ticked.
    void saveAsConvertsTheFormat_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("shortFormat");
        QTest::addColumn<QByteArray>("tail");        // the bytes from 261 on
        QTest::addColumn<QByteArray>("formatBytes"); // bytes 4, 8 and 9
        const int newFormat = int(ModYearDialog::NewFormat);
        const int oldFormat = int(ModYearDialog::OldFormat);
        // A short file has 261 bytes and three spaces, 264 together. The long one has two floats
        // in between, the front and rear wing, which makes 272. The length is passed to QByteArray
        // because the bytes contain zeros, where a plain string would end.
        QTest::newRow("1967 long to short")
            << "69" << newFormat << 0 << true << QByteArray("   ") << QByteArray("\x03\xf9\x00", 3);
        // A setup that had no wing values gets -1.0 for both, which is 00 00 80 BF in
        // little-endian order.
        QTest::newRow("1965 short to long")
            << "67" << oldFormat << 1 << false << QByteArray("\x00\x00\x80\xbf\x00\x00\x80\xbf   ", 11)
            << QByteArray("\x04\x01\x01", 3);
        // The ticked format is the one the file already has, so nothing but the encoding touches
        // it.
        QTest::newRow("1967 short kept short")
            << "67" << oldFormat << 0 << true << QByteArray("   ") << QByteArray("\x03\xf9\x00", 3);
        // The short format is ticked, yet the file stays long, as this mod is not one of the two
        // that are converted. Its wings keep the values the test put in, 0.0 and -1.0.
        QTest::newRow("1969 kept long") << "69" << newFormat << 3 << true
                                        << QByteArray("\x00\x00\x00\x00\x00\x00\x80\xbf   ", 11)
                                        << QByteArray("\x04\x01\x01", 3);
    }
    void saveAsConvertsTheFormat()
    {
        QFETCH(QString, source);
        QFETCH(int, dialog);
        QFETCH(int, mod);
        QFETCH(bool, shortFormat);
        QFETCH(QByteArray, tail);
        QFETCH(QByteArray, formatBytes);
        FileWindow w;
        QByteArray original = w.defaultBytes(source);
        // A front wing of 0.0 and no rear wing (-1.0): a 1969 setup keeps both as they are.
        if (original.size() == format::LongLength)
            original = withFloat(withFloat(original, 261, 0.0f), RearWingOffset, -1.0f);
        // The same name and directory are used for the open and the Save below, so that Save asks
        // nothing.
        const QString opened = w.put("x.lo1", original);
        w.open(opened, {{ModYearDialog(dialog), int16_t(mod)}});
        if (shortFormat)
            w.files().MnuShortFormat_Click();
        else
            w.files().MnuLongFormat_Click();
        // Save writes the encoded setup in the format it has; Save As converts that.
        w.files().MnuSave_Click();
        // The expected bytes are built on this file and not on the default, because encoding may
        // write some bytes differently. What is left between the two is the work of Save As.
        const QByteArray encoded = readFile(opened);
        // Save ignores the ticked format: the length stays that of the opened file.
        QCOMPARE(encoded.size(), original.size());

        const QString target = w.h.installation.trackDir("Ann", "Monza") + "/y";
        w.dialogs().expectSaveFile(target);
        w.files().MnuSaveAs_Click();
        QVERIFY(w.dialogs().verifyDone());
        // The part before the wings must come through the conversion unchanged, apart from the
        // three format bytes set below.
        QByteArray expected = encoded.left(261) + tail;
        expected[4] = formatBytes[0];
        expected[8] = formatBytes[1];
        expected[9] = formatBytes[2];
        // Compared as hex, so a failure prints readable bytes.
        QCOMPARE(readFile(target + ".lo1").toHex(), expected.toHex());
        // The image in memory must be converted too, or the next Save would bring back the old
        // format.
        QCOMPARE(w.state().Document.Image.bytes(), expected);
        QCOMPARE(w.state().Document.SetupFileName, QString("y.lo1"));
    }

    void formatItemsTickThemselvesAndClearTheOther()
    {
        FileWindow w;
        QAction* shortItem = w.controls().MnuShortFormat;
        QAction* longItem = w.controls().MnuLongFormat;
        w.files().MnuShortFormat_Click();
        QVERIFY(shortItem->isChecked() && !longItem->isChecked());
        w.files().MnuLongFormat_Click();
        QVERIFY(!shortItem->isChecked() && longItem->isChecked());
    }

    // The program's extension replaces a typed one; a name the dialog did not ask about is asked here.
    void saveAsNamesTheFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<bool>("written");
        // No file is in the way, so there is nothing to ask.
        QTest::newRow("abc") << "abc" << false << -1 << true;
        QTest::newRow("abc.lo2") << "abc.lo2" << false << -1 << true;
        // The typed name is the final one, so the file dialog's own prompt has covered it and a
        // second question would be one too many.
        QTest::newRow("abc.lo1 asked by the dialog") << "abc.lo1" << true << -1 << true;
        // The dialog saw abc, which does not exist. The name becomes abc.lo1 afterwards, and that
        // file is there, so the program has to ask itself.
        QTest::newRow("abc onto an existing abc.lo1, No") << "abc" << true << 0 << false;
        QTest::newRow("abc onto an existing abc.lo1, Yes") << "abc" << true << 1 << true;
        // The same with a typed extension: lo2 is replaced by lo1, and the dialog never saw the
        // name that results.
        QTest::newRow("abc.lo2 onto an existing abc.lo1, No") << "abc.lo2" << true << 0 << false;
    }
    void saveAsNamesTheFile()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(int, answer);
        QFETCH(bool, written);
        // Chassis 5 has the code lo, which gives the extension .lo1 that the rows count on.
        FileWindow w({.chassis = 5});
        const QString dir = w.h.installation.trackDir("Ann", "Monza");
        const QByteArray old("old file");
        if (exists)
            w.put("abc.lo1", old);
        // An edit makes the document modified, so both outcomes can be told apart: written clears
        // the mark, refused keeps it.
        w.controls().CmdInc[0]->click();
        const QStringList before = w.shown();
        w.dialogs().expectSaveFile(dir + "/" + typed);
        if (answer >= 0)
            w.dialogs().expectQuestion(answer == 1, msg::Overwrite);
        w.files().MnuSaveAs_Click();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().fileRequests.last().filter, QString(".lo1"));
        QCOMPARE(w.dialogs().fileRequests.last().initialName, dir + "/*.lo1");
        QVERIFY(w.dialogs().fileRequests.last().overwritePrompt);
        // The typed extension must not reach the disk, whether the save went through or not.
        QVERIFY(!QFile::exists(dir + "/abc.lo2"));
        if (written) {
            QCOMPARE(readFile(dir + "/abc.lo1"), w.state().Document.Image.bytes());
            QCOMPARE(w.state().Document.SetupFileName, QString("abc.lo1"));
            QCOMPARE(w.controls().Label4->text(), QString("abc.lo1"));
            QVERIFY(!w.state().Document.isModified());
        } else {
            // After No the old content is still there, and the window still shows the former name
            // and the unsaved edit.
            QCOMPARE(readFile(dir + "/abc.lo1"), old);
            QCOMPARE(w.shown(), before);
        }
    }

    // A failed save says what failed and changes nothing: no file, the same image, name and flag.
    void failedSaveTellsAndKeepsEverything_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("directory missing") << "directory missing";
        QTest::newRow("a directory in the file's place") << "directory in place";
        QTest::newRow("gear set outside the table") << "gear set";
    }
    void failedSaveTellsAndKeepsEverything()
    {
        QFETCH(QString, failure);
        FileWindow w;
        const QString path = w.put("x.lo1", w.defaultBytes("67"), "Bob", "Spa");
        w.open(path, {{ModYearDialog::OldFormat, 0}});
        w.controls().CmdInc[0]->click();
        QString message;
        if (failure == "directory missing") {
            // The directory goes after the open, so the document still points to a place that no
            // longer exists.
            QDir(w.h.installation.trackDir("Bob", "Spa")).removeRecursively();
            message = msg::saveNotWritten(path);
        } else if (failure == "directory in place") {
            QFile::remove(path);
            // Makes a directory with the setup file's own name, which cannot be opened for writing
            // as a file.
            QDir().mkpath(path);
            message = msg::saveNotWritten(path);
            // Not the file that was opened any more: asked about.
            w.dialogs().expectQuestion(true, msg::Overwrite);
        } else {
            // Written straight into the second gear's slot, 41 + 2, to get a number that the gear
            // table does not have.
            slotRow(w.state().Document.SetupData, 43).Current = 95;
            message = msg::SaveBadGearSet;
        }
        // Taken after the failure was prepared, so that the comparison covers the save alone.
        const QStringList before = w.shown();
        // Gives a fixed text when the path is missing or is a directory, so one comparison serves
        // the three cases. It also shows that a failed save created no file.
        const auto onDisk = [&path] { return QFileInfo(path).isFile() ? readFile(path) : QByteArray("no file"); };
        const QByteArray diskBefore = onDisk();
        w.files().MnuSave_Click();
        QVERIFY(w.dialogs().verifyDone());
        // One beep and one message: the failure must be told once.
        QCOMPARE(w.dialogs().beeps, 1);
        QCOMPARE(w.dialogs().messageTexts(), QStringList{message});
        QCOMPARE(w.shown(), before);
        QCOMPARE(onDisk(), diskBefore);
    }
};

TW_TEST(SaveCommandTest)
#include "SaveCommandTest.moc"
