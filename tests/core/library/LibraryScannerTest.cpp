/*
 * Runs the scanner in the background and checks the lists it delivers by signal: after a request,
 * after files change on disk, and when a second request overtakes the first. The results arrive
 * through the event loop, so the tests wait on a signal spy before they look at a list. The last
 * test destroys the scanner in the middle of its work.
 */
#include "LibraryFixture.h"

#include "common/TestRegistry.h"
#include "core/library/LibraryScanner.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace tw;
using namespace tw::library;
using namespace tw::test;

namespace {

QStringList names(const QSignalSpy& spy)
{
    // Reads the newest result, so at least one signal must have arrived before this is called.
    QStringList list;
    for (const LibraryEntry& e : spy.last().at(0).value<LibraryScan>().entries)
        list << e.fileName;
    return list;
}

} // namespace

class LibraryScannerTest : public QObject
{
    Q_OBJECT

private slots:
    // The scan runs on its own thread; files that come and go later start a new one by themselves.
    void followsFilesComingAndGoing()
    {
        LibraryInstallation install;
        LibraryScanner scanner;
        QSignalSpy scanned(&scanner, &LibraryScanner::scanned);
        scanner.scan(install.path());
        QVERIFY(scanner.isScanning());
        QVERIFY(scanned.wait());
        QCOMPARE(names(scanned), QStringList({"fast.lo1", "race.be2", "dry.lo3", "wet.eb1", "can.ha1"}));

        install.put("Bob", "Spa", "new.bb1", setupBytes(false));
        // Tries again until the newest list has the file, since the change is noticed at some
        // later time and may cause more than one scan.
        QTRY_VERIFY(names(scanned).contains("new.bb1"));
        QVERIFY(QFile::remove(install.file("Ann", "Monza", "race.be2")));
        QTRY_VERIFY(!names(scanned).contains("race.be2"));
    }

    // A scan asked for while one runs replaces it: only the last installation's list arrives.
    void aNewScanReplacesTheRunningOne()
    {
        LibraryInstallation first;
        TempInstallation second;
        second.putSetup("Ann", "Spa", "other.lo1", setupBytes(false));
        LibraryScanner scanner;
        QSignalSpy scanned(&scanner, &LibraryScanner::scanned);
        scanner.scan(first.path());
        scanner.scan(second.path());
        QVERIFY(scanned.wait());
        // One signal, although two scans were asked for: the first installation's result must not
        // be delivered.
        QCOMPARE(scanned.count(), 1);
        QCOMPARE(names(scanned), QStringList({"other.lo1"}));
        QCOMPARE(scanner.installDir(), second.path());
    }

    void destroyedWhileScanning()
    {
        LibraryInstallation install;
        auto scanner = std::make_unique<LibraryScanner>();
        scanner->scan(install.path());
        scanner.reset();
        // Keeps the event loop running for a while, so anything the scan still had queued would
        // arrive now, after the scanner is gone.
        QTest::qWait(50);
    }
};

TW_TEST(LibraryScannerTest)
#include "LibraryScannerTest.moc"
