/*
 * Runs File > Open against scripted dialogs and checks the filter it offers, the place it starts
 * in, and what the window holds afterwards. The tests put a setup file into a player's track
 * directory, script the answer to the mod-year question where one is due, open the file and then
 * call verifyDone(). A successful open must move the mod, chassis, formula, player and track lists
 * together with the document. For a cancelled or failed open, shown() is taken before and after
 * and must be equal.
 */
#include "FileWindow.h"

#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/setup/SlotTable.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <cstdio>

using namespace tw;
using namespace tw::test;
namespace msg = tw::fileops::messages;

namespace {

// Byte position of the rear wing's float in a long setup file.
constexpr int RearWingOffset = 265;
// Byte position of the first gear's set number. The numbers are four bytes apart, so the third
// gear's is at 56 + 8 = 64.
constexpr int FirstGearSetOffset = 56;
// Marks a row where the mod is found without the mod-year question. The choice in such a row is
// not used.
constexpr int NoDialog = -1;
constexpr int Closed = -1;

} // namespace

class OpenCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void openFilterIsExact()
    {
        // The order counts, as the filter is compared as one whole string.
        const QString codes[] = {"bb", "bc", "bd", "be", "br", "bs", "co", "eb",
                                 "ea", "fe", "ff", "mu", "lo", "lp", "lq", "mc"};
        // The filter alternates captions and pattern lists, parted by bars. The first group takes
        // any last character, as in *.bb*; and the next three take the formula's digit, as in
        // *.bb1; under the caption F1 Files.
        QString expected = "Kvo Setup Files (*.*)|";
        for (const char* end : {"*", "1", "2", "3"}) {
            if (QString(end) != "*")
                expected += QString("|F%1 Files (*.*%1)|").arg(end);
            // The last pattern of a group keeps its semicolon too, so a group ends in ;| before
            // the next caption.
            for (const QString& code : codes)
                expected += "*." + code + end + ";";
        }
        QCOMPARE(fileops::BuildOpenFilter({catalogue::Mod1966}), expected + "|All Files (*)|*");
    }

    // Every installed mod's setups show, each extension once, whatever mods share a code.
    void openFilterListsTheCodesOfEveryInstalledMod()
    {
        // First part: the command must pass on the filter built for the mods found in the
        // installation. The dialog is cancelled, as the request alone matters.
        FileWindow w;
        w.dialogs().expectOpenFileCancelled();
        w.files().MnuOpen_Click();
        const QString filter = w.dialogs().fileRequests.last().filter;
        QCOMPARE(filter, fileops::BuildOpenFilter(catalogue::installedModIndexes(w.state().InstallDir)));

        // Second part: the filter for the whole catalogue, whatever is installed, since codes
        // shared between mods show up best there.
        std::vector<int16_t> all(catalogue::displayOrder().begin(), catalogue::displayOrder().end());
        const QStringList entries = fileops::BuildOpenFilter(all).split('|');
        // Four groups of caption and patterns make 8 entries, and the pair for all files makes 10.
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries.mid(8), QStringList({"All Files (*)", "*"}));
        // A set, so a code used by several mods counts once.
        QSet<QString> codes;
        for (int16_t mod : all)
            for (int i = 0; i < catalogue::chassisCount(mod); ++i)
                codes.insert(catalogue::chassisCode(mod, i));
        for (int formula = 0; formula < 4; ++formula) {
            // The pattern lists are the odd entries: formula 0 is entry 1, formula 3 is entry 7.
            // Skipping empty parts drops the piece after the closing semicolon.
            const QStringList patterns = entries[2 * formula + 1].split(';', Qt::SkipEmptyParts);
            QCOMPARE(patterns.size(), codes.size());
            // The list and the set made from it must both have as many members as there are codes.
            // A pattern listed twice would make the two sizes differ.
            QCOMPARE(QSet<QString>(patterns.begin(), patterns.end()).size(), codes.size());
            const QString end = formula == 0 ? "*" : QString::number(formula);
            for (const QString& code : {"ga", "ha", "ka", "ia", "gk", "lo"})
                QVERIFY2(patterns.contains("*." + code + end), qPrintable(code + end));
        }
    }

    void openDialogStartsInTheTrackDirectoryWithTheFormula()
    {
        FileWindow w({.formula = 1, .player = 1, .track = 2});
        w.dialogs().expectOpenFileCancelled();
        const QStringList before = w.shown();
        w.files().MnuOpen_Click();
        const FileDialogRequest request = w.dialogs().fileRequests.last();
        // Formula index 1 is the digit 2 in the extension, hence *.*2.
        QCOMPARE(request.initialName, w.h.installation.trackDir("Bob", "Zandvoort") + "/*.*2");
        // The filter number counts from 1 and the first group is for any formula, so formula index
        // 1 selects group 3.
        QCOMPARE(request.selectedFilter, 3);
        QVERIFY(request.fileMustExist);
        QVERIFY(request.hideReadOnly);
        QCOMPARE(w.shown(), before);
        QVERIFY(w.dialogs().verifyDone());
    }

    // The mod from the chassis code, else from the format and the rear wing, asking where needed.
    void modIsFoundFromNameAndFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source"); // default setup stem
        QTest::addColumn<float>("rearWing"); // NAN: as the source has it
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        const float asIs = NAN;
        const int newFormat = int(ModYearDialog::NewFormat);
        const int oldFormat = int(ModYearDialog::OldFormat);
        // The code be belongs to 1966 alone among the mods tried, so the name settles the mod and
        // its chassis 3, and nothing is asked.
        QTest::newRow("x.be1 is 1966") << "x.be1"
                                       << "66" << asIs << NoDialog << 0 << 2 << 3;
        // The code is matched with its case. In capitals it is unknown, so the old format leads to
        // the question, and the chassis ends on entry 0.
        QTest::newRow("x.BE1 goes by its format") << "x.BE1"
                                                  << "66" << asIs << oldFormat << 1 << 1 << 0;
        // The code lo does not settle the mod, so a long file is judged by its rear wing. At -1
        // and 16 the user is asked, at 20 the mod is 0 without a question.
        QTest::newRow("x.lo1 long, no wing") << "x.lo1"
                                             << "69" << -1.0f << newFormat << 3 << 3 << 5;
        QTest::newRow("x.lo1 long, wing 16") << "x.lo1"
                                             << "69" << 16.0f << newFormat << 5 << 5 << 5;
        QTest::newRow("x.lo1 long, wing 20") << "x.lo1"
                                             << "69" << 20.0f << NoDialog << 0 << 0 << 5;
        // A short file with the same code asks with the old-format dialog, whatever the wing
        // columns say.
        QTest::newRow("x.lo1 short") << "x.lo1"
                                     << "67" << asIs << oldFormat << 1 << 1 << 5;
        QTest::newRow("x.gn2 is SCX") << "x.gn2"
                                      << "SCX" << asIs << NoDialog << 0 << 10 << 3;
    }
    // Closing the mod-year question cancels the Open: under whatever mod is current the file would be
    // read with the wrong limits and lists.
    void closedModYearQuestionCancels()
    {
        FileWindow w;
        // A long file with a rear wing of 8, which is one of the cases that has to ask.
        const QString path = w.put("x.lo1", withFloat(w.defaultBytes("69"), RearWingOffset, 8.0f), "Bob", "Spa");
        const QStringList before = w.shown();
        // The empty optional stands for closing the dialog without a choice.
        w.open(path, {{ModYearDialog::NewFormat, std::nullopt}});
        QVERIFY(w.dialogs().verifyDone());
        // Closing the question is the user's own decision, so no error may be shown.
        QCOMPARE(w.dialogs().messages.size(), 0);
        QCOMPARE(w.shown(), before);
    }

    void modIsFoundFromNameAndFormat()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(float, rearWing);
        QFETCH(int, dialog);
        QFETCH(int, choice);
        QFETCH(int, mod);
        QFETCH(int, chassis);
        FileWindow w;
        QByteArray bytes = w.defaultBytes(source);
        // NAN is the mark for leaving the wing alone. It has to be tested with isnan, because NAN
        // compares unequal even to itself.
        if (!std::isnan(rearWing))
            bytes = withFloat(bytes, RearWingOffset, rearWing);
        // The file lies under another player and track than the window starts with, so the two
        // lists can match at the end only if the open moved them.
        const QString path = w.put(name, bytes, "Bob", "Spa");
        std::optional<FileWindow::ModYearAnswer> answer;
        if (dialog != NoDialog)
            answer = {ModYearDialog(dialog), choice == Closed ? std::nullopt : std::optional<int16_t>(int16_t(choice))};
        w.open(path, answer);
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messages.size(), 0);

        const FormState& s = w.state();
        FormControls& c = w.controls();
        QCOMPARE(int(s.Document.ModIndex), mod);
        QCOMPARE(c.Combo2->currentText(), catalogue::modName(mod));
        QCOMPARE(int(s.Document.ChassisIndex), chassis);
        QCOMPARE(c.Combo3->currentIndex(), chassis);
        // The digit at the end of the name counts from 1 and the index from 0: x.gn2 gives 1.
        QCOMPARE(int(s.Document.FormulaIndex), name.right(1).toInt() - 1);
        QCOMPARE(c.Combo6->currentIndex(), int(s.Document.FormulaIndex));
        // The image must hold the bytes as they were read, with no change made by decoding them.
        QCOMPARE(s.Document.Image.bytes(), bytes);
        QCOMPARE(s.Document.SetupFileName, name);
        QCOMPARE(c.Label4->text(), name);
        QCOMPARE(c.Combo4->currentText(), QString("Bob"));
        QCOMPARE(c.Combo5->currentText(), QString("Spa"));
        QVERIFY(!s.Document.isModified());
    }

    // Every failure after the dialog leaves what is shown, and what a Save would write, as it was.
    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("beeps");
        // This window serves only to fetch the default setups' bytes. The test makes its own for
        // each row.
        FileWindow w;
        const QByteArray shortFile = w.defaultBytes("67");
        const int oldFormat = int(ModYearDialog::OldFormat);
        QTest::newRow("empty file") << "x.lo1" << QByteArray() << NoDialog << msg::NotASetupFile << 0;
        // Replaces the first four bytes and keeps the rest, so nothing but the signature is wrong.
        QTest::newRow("wrong signature") << "x.lo1" << QByteArray("PGTX").append(shortFile.mid(4)) << NoDialog
                                         << msg::NotASetupFile << 0;
        // Files too short for a signature take another path than an empty file: one and three
        // bytes end in the general message with a beep.
        QTest::newRow("one byte") << "x.lo1" << QByteArray("P") << NoDialog << msg::SomethingWrong << 1;
        QTest::newRow("three bytes") << "x.lo1" << QByteArray("PGT") << NoDialog << msg::SomethingWrong << 1;
        // Formulas end at 3. The question still comes first, so the failure is found after the mod
        // was chosen.
        QTest::newRow("x.lo4") << "x.lo4" << shortFile << oldFormat << msg::SomethingWrong << 1;
        // The number is written into the third gear's place, 56 + 8.
        QTest::newRow("gear set 95") << "x.lo1" << withInteger(shortFile, FirstGearSetOffset + 8, 95) << oldFormat
                                     << msg::SomethingWrong << 1;
        // The code mv settles the mod without a question, but a short file has no room for that
        // mod's wing values.
        QTest::newRow("short file of a mod with wings") << "x.mv1" << shortFile << NoDialog << msg::SomethingWrong << 1;
        QTest::newRow("mod not installed") << "x.ia1" << w.defaultBytes("55") << NoDialog << msg::ModNotInstalled << 0;
        QTest::newRow("the mod's setup data file missing")
            << "x.be1" << w.defaultBytes("66") << NoDialog << msg::SomethingWrong << 1;
        QTest::newRow("a FIFO") << "x.be1" << QByteArray() << NoDialog << msg::SomethingWrong << 1;
        QTest::newRow("a sparse file of 5 GB") << "x.be1" << QByteArray() << NoDialog << msg::NotASetupFile << 0;
        QTest::newRow("a name not valid UTF-8")
            << "x.be1" << QByteArray() << NoDialog << files::readFaultText(files::ReadFault::NameNotUtf8) << 0;
    }
    void failedOpenChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, dialog);
        QFETCH(QString, message);
        QFETCH(int, beeps);
        FileWindow w;
        // Takes the 1955 mod out of the installation for the row that needs it missing. The other
        // rows do not use it.
        QFile::remove(w.h.installation.path() + "/kvoc55.exe");
        if (QByteArray(QTest::currentDataTag()) == "the mod's setup data file missing")
            QFile::remove(w.h.program.file("65 Setup Data.ini")); // 1966's; the 1967 window has its own
        // An unsaved edit first: the failed open keeps it, and keeps it marked as changed.
        w.controls().CmdInc[0]->click();
        QVERIFY(w.state().Document.isModified());
        // Taken after the edit, so the comparison at the end also proves that the edit survived.
        const QStringList before = w.shown();

        const QString path = w.put(name, bytes, "Bob", "Spa");
        const QByteArray tag = QTest::currentDataTag();
        if (tag == "a FIFO")
            QVERIFY(makeFifo(path));
        // Differs from path only in the row with the renamed file.
        QString opened = path;
        if (tag == "a sparse file of 5 GB")
            QVERIFY(QFile(path).resize(qint64(5) << 30));
        if (tag == "a name not valid UTF-8") {
            // The byte E9 followed by a dot is not valid UTF-8. The name is put together as raw
            // bytes and given to the C rename, since a QString could not spell it directly.
            const QByteArray raw = QFile::encodeName(paths::directoryOf(path)) + "/lat\xe9.be1";
            QCOMPARE(::rename(QFile::encodeName(path).constData(), raw.constData()), 0);
            opened = QFile::decodeName(raw);
        }
        // The edit makes the open ask about saving first. Even after the answer not to save, the
        // edit must still be there when the open fails.
        w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        std::optional<FileWindow::ModYearAnswer> answer;
        if (dialog != NoDialog)
            answer = {ModYearDialog(dialog), 0};
        w.open(opened, answer);
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.dialogs().messageTexts(), QStringList{message});
        QCOMPARE(w.dialogs().beeps, beeps);
        QCOMPARE(w.shown(), before);
    }

    void aChassisCodeTheModLacksEndsOnEntryZero()
    {
        // Starts on chassis 4, so the 0 at the end must come from the open. The code zz belongs to
        // no chassis of the chosen mod, while the digit 2 is still read as formula index 1.
        FileWindow w({.chassis = 4});
        w.open(w.put("x.zz2", w.defaultBytes("67")), {{ModYearDialog::OldFormat, 0}});
        QCOMPARE(w.controls().Combo3->currentIndex(), 0);
        QCOMPARE(int(w.state().Document.ChassisIndex), 0);
        QCOMPARE(int(w.state().Document.FormulaIndex), 1);
    }
};

TW_TEST(OpenCommandTest)
#include "OpenCommandTest.moc"
