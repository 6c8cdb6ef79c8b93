// The setup history's costs: recording a version after a Save, the history window opened on 10,000
// versions of one file, and the library's version counts and best laps for 10,000 setups.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"

#include "core/history/HistoryDatabase.h"
#include "core/history/VersionRecorder.h"
#include "core/library/LibraryModel.h"
#include "core/setup/SetupImage.h"
#include "gui/tools/HistoryWindow.h"
#include "gui/window/OpenSetup.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

// Read during static initialisation and shared by the benchmarks as the stored bytes of a version.
const QByteArray Race = readFile(QStringLiteral(TW_SOURCE_DIR "/demo/Kvo/Players/Bob/Setups/Monza/race.ga1"));

// Many versions in one transaction: filling the file is not what is measured.
void fill(history::HistoryDatabase& db, int count, const std::function<history::NewVersion(int)>& version)
{
    // A transaction belongs to one connection, so BEGIN and COMMIT go through the database
    // object's own connection, looked up by name.
    QSqlQuery q(QSqlDatabase::database(db.connectionName()));
    q.exec("BEGIN");
    for (int i = 0; i < count; ++i)
        db.addVersion(version(i));
    q.exec("COMMIT");
}

// Builds the i-th synthetic version. The bytes are the same for every i; the save time moves a
// second further ahead with each, and the summary repeats every five: i = 7 gives "30 -> 31".
history::NewVersion versionOf(const QString& path, int i)
{
    history::NewVersion v;
    v.file = {"/kvo", path};
    v.player = "Bob";
    v.track = "Monza";
    v.mod = "GT";
    v.bytes = Race;
    v.savedAt = QDateTime::currentDateTimeUtc().addSecs(i);
    v.summary = QString("LF/RF Tire Pressure %1 -> %2, Gear 5 24/22 -> 23/22, 3 more").arg(28 + i % 5).arg(29 + i % 5);
    return v;
}

} // namespace

// The first two benchmarks take their own timings and report a median, which a single slow round
// hardly moves; the last leaves the timing to QBENCHMARK.
class VersionsBench : public QObject
{
    Q_OBJECT

private slots:
    // What a Save adds: the newest version read back and decoded, both compared, one row written.
    void recordVersionOnSave()
    {
        TempProgramDir program;
        TempInstallation installation;
        const QString path = installation.putSetup("Bob", "Monza", "race.ga1", Race);
        QString error;
        std::unique_ptr<history::HistoryDatabase> db =
            history::HistoryDatabase::open(QDir(installation.path()).filePath("history.sqlite"), error);
        QVERIFY2(db, qPrintable(error));
        history::VersionRecorder recorder(*db, program.path());
        // Differs from the original in one float, giving the loop two contents to alternate
        // between.
        SetupImage changed(Race);
        changed.writeFloat(92, 34.0f);
        // Stores the original first. The loop starts with the changed bytes at i = 0, so every
        // timed save differs from the one before it.
        QVERIFY(recorder.recordSave(path, Race, 4).id);
        QList<qint64> times;
        QElapsedTimer timer;
        for (int i = 0; i < 200; ++i) {
            timer.start();
            const history::Recorded recorded = recorder.recordSave(path, i % 2 ? Race : changed.bytes(), 4);
            times << timer.nsecsElapsed();
            QVERIFY(recorded.id);
        }
        // The median needs sorted times: index 100 of 200, with nanoseconds divided by 1e6 to give
        // milliseconds.
        std::sort(times.begin(), times.end());
        QTest::setBenchmarkResult(times[times.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void historyWindow10000Versions()
    {
        FormHarness h;
        QTemporaryDir dir;
        h.platform.historyDatabase = dir.filePath("history.sqlite");
        h.saveChoices({});
        h.start();
        h.form->show();
        const QString path = h.installation.putSetup("Bob", "Monza", "race.ga1", Race);
        auto* keeper = h.form->findChild<QObject*>("HistoryKeeper");
        QVERIFY(keeper);
        QString error;
        {
            // This handle lives only in the inner block, so it is gone before the first window is
            // timed.
            std::unique_ptr<history::HistoryDatabase> db =
                history::HistoryDatabase::open(h.platform.historyDatabase, error);
            fill(*db, 10000, [&](int i) {
                history::NewVersion v = versionOf("Players/Bob/Setups/Monza/race.ga1", i);
                // Replaces the "/kvo" set by versionOf with the temporary installation's real
                // path, symbolic links resolved, so the versions belong to the file whose history
                // is opened.
                v.file.installation = QFileInfo(h.installation.path()).canonicalFilePath();
                return v;
            });
        }
        QList<qint64> times;
        QElapsedTimer timer;
        for (int i = 0; i < 5; ++i) {
            timer.start();
            showHistory(h.form->openSetup(), path);
            auto* window = h.form->findChild<HistoryWindow*>();
            // Handles pending events before the clock is read, so work the window has queued is
            // counted too.
            QCoreApplication::processEvents();
            times << timer.nsecsElapsed();
            QCOMPARE(window->model().rowCount(), 10000);
            // Deleted after its time is taken, so the next round's findChild cannot return this
            // old window.
            delete window;
        }
        std::sort(times.begin(), times.end());
        QTest::setBenchmarkResult(times[times.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void libraryCounts10000Setups()
    {
        QTemporaryDir dir;
        QString error;
        std::unique_ptr<history::HistoryDatabase> db =
            history::HistoryDatabase::open(dir.filePath("history.sqlite"), error);
        std::vector<library::LibraryEntry> entries;
        for (int i = 0; i < 10000; ++i) {
            library::LibraryEntry e;
            // For i = 1234 this gives player P4, track T23 and the path
            // /kvo/Players/P4/Setups/T23/s1234.ga1.
            e.player = QString("P%1").arg(i % 10);
            e.track = QString("T%1").arg(i / 10 % 100);
            e.fileName = QString("s%1.ga1").arg(i);
            e.path = QString("/kvo/Players/%1/Setups/%2/%3").arg(e.player, e.track, e.fileName);
            entries.push_back(e);
        }
        // Every setup two versions, one with a lap time.
        fill(*db, 20000, [&](int i) {
            // Halving i pairs the versions: 0 and 1 go to entry 0, 19998 and 19999 to entry 9999.
            const library::LibraryEntry& e = entries[static_cast<size_t>(i / 2)];
            // Dropping the five characters of "/kvo/" leaves the path relative to the
            // installation, which versionOf stores separately.
            return versionOf(e.path.mid(5), i);
        });
        library::LibraryModel model;
        model.setEntries(entries);
        // The database query is part of each pass, together with the model taking in its result.
        QBENCHMARK
        {
            model.setHistory("/kvo", db->filesOf("/kvo"));
        }
        // Every entry has two versions, so the last row must show 2 whatever order the rows are
        // in.
        QCOMPARE(model.index(9999, library::LibraryModel::Versions).data().toString(), QString("2"));
    }
};

TW_TEST(VersionsBench)
#include "versions_bench.moc"
