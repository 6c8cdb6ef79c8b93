// Listing an installation of 10,000 setup files: the scan alone, and the library window from asking to
// a filled, sorted list, with the longest time its thread went without handling an event.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"

#include "core/library/LibraryScan.h"
#include "core/library/SetupNotes.h"
#include "gui/tools/SetupLibraryWindow.h"
#include "gui/ui/FormControls.h"
#include "gui/window/OpenSetup.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tw;
using namespace tw::test;

namespace {

constexpr int SetupCount = 10000;

// Spreads the files over every track folder of the installation, both formats, a tenth with notes.
void fill(const TempInstallation& install, const QString& programDir)
{
    const QByteArray shortBytes = readFile(programDir + "/67 Tunewright Default.kvdef");
    const QByteArray longBytes = readFile(programDir + "/69 Tunewright Default.kvdef");
    const QStringList codes{"lo", "bb", "be", "ga", "ha", "ka"};
    const QStringList players{"Ann", "Bob"};
    const QStringList tracks{"Monza", "Spa", "Zandvoort"};
    for (int i = 0; i < SetupCount; ++i) {
        const QString name = QString("setup%1.%2%3").arg(i).arg(codes[i % codes.size()]).arg(i % 3 + 1);
        const QString path =
            install.putSetup(players[i % 2], tracks[(i / 2) % 3], name, i % 2 ? longBytes : shortBytes);
        if (i % 10 == 0)
            library::writeNotes(path, QString("notes of %1\nmore").arg(i));
    }
}

} // namespace

class LibraryBench : public QObject
{
    Q_OBJECT

private slots:
    void scanTenThousand()
    {
        TempProgramDir program;
        TempInstallation install;
        fill(install, program.path());
        library::LibraryScan scan;
        QBENCHMARK
        {
            scan = library::scanInstallation(install.path());
        }
        QCOMPARE(int(scan.entries.size()), SetupCount);
    }

    void windowListsTenThousand()
    {
        FormHarness h;
        h.saveChoices({});
        fill(h.installation, h.program.path());
        h.start();
        qint64 longestStall = 0;
        QBENCHMARK
        {
            auto* window = new SetupLibraryWindow(h.form->openSetup());
            window->show();
            QSignalSpy scanned(&window->scanner(), &library::LibraryScanner::scanned);
            // A tick every millisecond: the gap between two is how long the window could not answer.
            QElapsedTimer sinceTick;
            sinceTick.start();
            QTimer ticks;
            QObject::connect(&ticks, &QTimer::timeout,
                             [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
            ticks.start(1);
            QVERIFY(scanned.wait(10000));
            QCOMPARE(window->model().rowCount(), SetupCount);
            // The list on screen, sorted.
            QCoreApplication::processEvents();
            longestStall = std::max(longestStall, sinceTick.elapsed());
            delete window;
        }
        qInfo("longest time the window's thread was busy: %lld ms", longestStall);
    }
};

TW_TEST(LibraryBench)
#include "library_bench.moc"
