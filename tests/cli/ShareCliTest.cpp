// share and unshare as a script runs them: a code printed for a file comes back as the same file under
// its own name, with its notes when asked; a bad code writes nothing and says why on standard error.
#include "common/CliProcess.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tw::test;

namespace {

const QString Race = QStringLiteral(TW_SOURCE_DIR "/demo/Kvo/Players/Bob/Setups/Monza/race.ga1");

} // namespace

// Each test makes its codes by running share on the demo file, so no code is stored here that a
// change of format would leave stale.
class ShareCliTest : public QObject
{
    Q_OBJECT

private slots:
    void aSharedFileComesBackWhole()
    {
        const CliRun share = runCli({"share", Race});
        QCOMPARE(share.status, 0);
        // The line end is trimmed first, so the check for '\n' below concerns the code itself,
        // which must fit on one line to be copied whole.
        const QString code = share.out.trimmed();
        QVERIFY(code.startsWith("tunewright:1:"));
        QVERIFY(!code.contains('\n'));

        QTemporaryDir out;
        const CliRun unshare = runCli({"unshare", code, "-o", out.path()});
        QCOMPARE(unshare.status, 0);
        QCOMPARE(unshare.out, out.filePath("race.ga1") + "\n");
        QCOMPARE(readFile(out.filePath("race.ga1")), readFile(Race));
        // Nothing but the setup may be written: share ran without --notes, so no notes file
        // appears.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"race.ga1"});
    }

    void notesAndJson()
    {
        QTemporaryDir in;
        const QString file = in.filePath("race.ga1");
        writeFile(file, readFile(Race));
        // Notes sit beside the setup, under its full name plus ".notes.txt". The line end written
        // here is gone from the notes that come back at the end of the test.
        writeFile(file + ".notes.txt", "Lesmo: one click stiffer.\n");

        const CliRun share = runCli({"share", "--notes", "--json", file});
        QCOMPARE(share.status, 0);
        const QJsonObject shared = QJsonDocument::fromJson(share.out.toUtf8()).object();
        QCOMPARE(shared["mod"].toString(), "GT");
        QCOMPARE(shared["chassis"].toString(), "Ford MkIIB-Ford V8 7.0L");
        QCOMPARE(shared["formula"].toString(), "P");
        QCOMPARE(shared["name"].toString(), "race.ga1");
        QCOMPARE(shared["file"].toString(), file);

        QTemporaryDir out;
        const CliRun unshare = runCli({"unshare", "--json", shared["code"].toString(), "-o", out.path()});
        QCOMPARE(unshare.status, 0);
        const QJsonObject written = QJsonDocument::fromJson(unshare.out.toUtf8()).object();
        QCOMPARE(written["file"].toString(), out.filePath("race.ga1"));
        QCOMPARE(written["notes"].toString(), out.filePath("race.ga1.notes.txt"));
        QCOMPARE(readFile(out.filePath("race.ga1")), readFile(Race));
        QCOMPARE(readFile(out.filePath("race.ga1.notes.txt")), QByteArray("Lesmo: one click stiffer."));
    }

    void badCodesWriteNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        const QString code = runCli({"share", Race}).out.trimmed();
        // Keeps the prefix and the start of the contents, so the text is still recognized as a
        // code, only too short.
        QTest::newRow("cut") << code.left(60)
                             << "share code: This share code is cut short.  Copy the whole line again, up to its "
                                "last character.\n";
        // Position 40 lies beyond the 13 characters of "tunewright:1:", so the contents change and
        // not the prefix. Choosing y when the character is already x guarantees a difference, and
        // the length stays the same, so the error is about the checksum and not about a cut code.
        // The replacement works on a copy because replace edits in place.
        QTest::newRow("changed") << QString(code).replace(40, 1, code[40] == 'x' ? "y" : "x")
                                 << "share code: This share code is damaged: its checksum does not match what it "
                                    "carries.  Copy it again from where it was shared.\n";
        QTest::newRow("not a code") << "race.ga1"
                                    << "share code: This text is not a Tunewright share code.  A share code is one "
                                       "line that begins with \"tunewright:\".\n";
    }

    void badCodesWriteNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, error);
        QTemporaryDir out;
        const CliRun unshare = runCli({"unshare", code, "-o", out.path()});
        // A code that cannot be read gives 3; a command line without the folder gives 2, as the
        // last test checks.
        QCOMPARE(unshare.status, 3);
        QCOMPARE(unshare.err, error);
        QVERIFY(unshare.out.isEmpty());
        QVERIFY(QDir(out.path()).isEmpty());
    }

    void unshareNeedsAFolder()
    {
        // The code is valid, so the missing -o is the only thing wrong.
        const QString code = runCli({"share", Race}).out.trimmed();
        QCOMPARE(runCli({"unshare", code}).status, 2);
    }
};

TW_TEST(ShareCliTest)

#include "ShareCliTest.moc"
