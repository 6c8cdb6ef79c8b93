/*
 * Checks the notes kept in a text file beside a setup: where the file lies, that text survives
 * writing and reading, and which line stands for it in a list. The setup itself is never created,
 * so the notes functions must work from its path alone.
 */
#include "core/library/SetupNotes.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tw::library;

class SetupNotesTest : public QObject
{
    Q_OBJECT

private slots:
    void writtenReadBackAndRemovedWhenBlank()
    {
        QTemporaryDir dir;
        const QString setup = dir.filePath("fast.lo1");
        QCOMPARE(notesPath(setup), dir.filePath("fast.lo1.notes.txt"));
        // No notes file yet reads as empty text.
        QCOMPARE(readNotes(setup), QString());

        const QString notes = QString::fromUtf8("Nürburgring: weiche Federn\nzweite Zeile");
        QVERIFY(writeNotes(setup, notes));
        // Compares the raw bytes, so the umlaut must be stored as UTF-8 and the line break
        // unchanged.
        QCOMPARE(tw::test::readFile(notesPath(setup)), notes.toUtf8());
        QCOMPARE(readNotes(setup), notes);

        // Blank text removes the file; doing so again with no file left still counts as success.
        QVERIFY(writeNotes(setup, " \n\t"));
        QVERIFY(!QFileInfo::exists(notesPath(setup)));
        QVERIFY(writeNotes(setup, QString()));
    }

    void aFolderThatRefusesKeepsTheNotes() { QVERIFY(!writeNotes("/no/such/folder/fast.lo1", "lost")); }

    void firstLineOf_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("line");
        QTest::newRow("one line") << "low fuel"
                                  << "low fuel";
        QTest::newRow("first of several, CR LF") << "low fuel\r\nsoft"
                                                 << "low fuel";
        QTest::newRow("blank lines skipped, trimmed") << "\n   \n  wet  \nx"
                                                      << "wet";
        QTest::newRow("nothing") << " \n "
                                 << "";
    }
    void firstLineOf()
    {
        QFETCH(QString, notes);
        QFETCH(QString, line);
        // The full name is needed, because the test method of the same name hides the function
        // here.
        QCOMPARE(tw::library::firstLineOf(notes), line);
    }
};

TW_TEST(SetupNotesTest)
#include "SetupNotesTest.moc"
