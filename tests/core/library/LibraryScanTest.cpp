/*
 * Scans installations made in temporary folders and checks which files become entries, in what
 * order and with what texts, and how many are left out. Most tests take the tree of
 * LibraryInstallation, so the numbers expected here (5 entries, 3 left out, 8 in the progress)
 * depend on the files put there and change with them. The table of possible mods needs no setup on
 * disk: it hands a name and bytes straight to entryOf(). The last tests cover a missing folder,
 * the progress reports and cancelling.
 */
#include "LibraryFixture.h"

#include "common/TestRegistry.h"
#include "core/library/LibraryMessages.h"
#include "core/library/LibraryScan.h"
#include "core/platform/Paths.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace tw;
using namespace tw::library;
using namespace tw::test;

class LibraryScanTest : public QObject
{
    Q_OBJECT

private slots:
    // Every player's track folders, whatever letter case the levels have; only files of an installed
    // chassis code, of either size and with the signature; the mod where the name tells it, the
    // possible mods where Open would ask or keep its own.
    void listsTheSetupsOfEveryPlayerAndTrack()
    {
        LibraryInstallation install;
        const LibraryScan scan = scanInstallation(install.path());

        QStringList rows;
        // Joins the texts of an entry into one line, so a failed comparison shows the whole row.
        // Without notes the line ends in "| ".
        for (const LibraryEntry& e : scan.entries)
            rows << QStringList{e.player,       e.track,        e.fileName,    modText(e),
                                chassisText(e), formulaText(e), formatText(e), e.notesLine}
                        .join(" | ");
        // Sorted by player, track and file name, not by creation: dry.lo3 precedes wet.eb1, though
        // the fixture writes it later.
        const QStringList expected{
            "Ann | Monza | fast.lo1 | 1965 or 1967 | Lotus 33-Climax V8 or Lotus 49-Ford V8 DFV | F1 | short | "
            "Qualifying, low fuel",
            "Ann | Monza | race.be2 | 1966 | Brabham BT11-BRM V8 1.9L | F2 | long | ",
            "Ann | Spa | dry.lo3 | 1965 or 1966 or 1967 or 1969 or 1969EX or 1967F2 | Lotus 33-Climax V8 or Lotus "
            "43-BRM H16 3.0L or Lotus 49-Ford V8 DFV or Lotus 49B-Ford V8 DFV or Lotus 48-Ford FVA | F3 or BT | long "
            "| ",
            "Ann | Spa | wet.eb1 | 1966 or 1969EX | Eagle AAR102-Weslake V12 3.0L or Eagle AAR101-Climax S4 2.75L | F1 "
            "| long | ",
            "Bob | Monza | can.ha1 | 1971CA | McLaren M8B/C/E-Chev V8 7.6L | CA | long | ",
        };
        QCOMPARE(rows, expected);
        QCOMPARE(scan.leftOut, 3);
        // The path has to carry the folder's real spelling, "setups", since a case-sensitive file
        // system would not find the file under "Setups".
        QCOMPARE(scan.entries[4].path, install.file("Bob", "Monza", "can.ha1"));
        QCOMPARE(scan.entries[4].modified, QFileInfo(install.file("Bob", "Monza", "can.ha1")).lastModified());
        // The fixture puts no setup in this folder, yet it is reported: folders are listed even
        // when they give no entry.
        QVERIFY(scan.folders.contains(install.path() + "/Players/Bob/setups/Spa"));
    }

    // A setup copied from an old installation with a Latin-1 name is left out with that reason, as is a
    // sparse file of several gigabytes, which is never read.
    void leavesOutNamesNotUtf8AndHugeFiles()
    {
        LibraryInstallation install;
        const QString track = paths::directoryOf(install.file("Ann", "Monza", "fast.lo1"));
        // Opened with the system call because the name must reach the disk as raw bytes. The byte
        // E9 followed by a dot is not valid UTF-8, and a name held in a QString would be encoded
        // anew.
        const int fd = ::open((QFile::encodeName(track) + "/lat\xe9.lo1").constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        QFile huge(track + "/huge.lo1");
        // 5 << 30 is 5368709120 bytes, too many for an int, hence the qint64. Resizing only sets
        // the length, so the file takes up hardly any disk space.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(5) << 30));
        huge.close();
        const LibraryScan scan = scanInstallation(install.path());
        QCOMPARE(scan.entries.size(), size_t(5));
        QCOMPARE(scan.namesNotUtf8, 1);
        // The fixture's three plus the two made here. The file counted in namesNotUtf8 is
        // included, which is why the message says "1 of them".
        QCOMPARE(scan.leftOut, 5);
        QVERIFY(messages::leftOut(scan.leftOut, scan.namesNotUtf8)
                    .endsWith("(1 of them: The file name is not valid UTF-8; rename it)"));
    }

    // The mods a file of a shared code may be for follow the question Open would ask.
    void possibleModsFollowOpensQuestion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mods");
        QTest::newRow("unique code, any format") << "x.ga1" << setupBytes(false) << "GT";
        QTest::newRow("short: the old-format question") << "x.bb1" << setupBytes(false) << "1965 or 1967";
        QTest::newRow("long, no wing: the new-format question")
            << "x.bb1" << setupBytes(true, -1.0f) << "1965 or 1966 or 1967 or 1967F2 or 1969 or 1969EX";
        QTest::newRow("only mods with the chassis") << "x.lp1" << setupBytes(true, 16.0f) << "1966 or 1969EX";
        // No possible mod still gives an entry, with an empty mod text; the file is not dropped.
        QTest::newRow("short of a code neither 1965 nor 1967 has") << "x.lp1" << setupBytes(false) << "";
    }
    void possibleModsFollowOpensQuestion()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mods);
        TempInstallation install;
        // No file exists at this path: the name supplies the chassis code, the bytes the format
        // and wing, and the installation which mods can be offered.
        const std::optional<LibraryEntry> entry = entryOf("/x/" + name, bytes, InstalledMods(install.path()));
        QVERIFY(entry);
        QCOMPARE(modText(*entry), mods);
    }

    void aMissingInstallationListsNothing()
    {
        // A folder that does not exist gives an empty result, not an error to be handled.
        const LibraryScan scan = scanInstallation("/no/such/installation");
        QVERIFY(scan.entries.empty());
        QCOMPARE(scan.leftOut, 0);
        QVERIFY(scan.folders.isEmpty());
    }

    void reportsProgressAndStopsWhenCancelled()
    {
        LibraryInstallation install;
        QList<QPair<int, int>> reports;
        scanInstallation(install.path(), [&](int done, int total) { reports << qMakePair(done, total); });
        // The first report comes before any file is done, so the total is known by then. It agrees
        // with the 5 files listed plus the 3 left out.
        QCOMPARE(reports.front(), qMakePair(0, 8));
        QCOMPARE(reports.back(), qMakePair(8, 8));

        // The flag is already set when the scan starts, so it must stop before it lists anything.
        // The empty function shows that progress reports are optional.
        const std::atomic_bool cancel = true;
        QVERIFY(scanInstallation(install.path(), {}, &cancel).entries.empty());
    }
};

TW_TEST(LibraryScanTest)
#include "LibraryScanTest.moc"
