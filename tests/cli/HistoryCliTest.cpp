// tunewright-cli history as a script uses it: the versions convert --in-place keeps, listed as lines and
// as JSON, compared, restored and given lap times; and two commands writing one history at once.
#include "common/CliProcess.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "core/setup/SetupImage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

using Run = CliRun;

// Returns without waiting, which lets two commands overlap. The caller owns the process and hands
// it to finish, which deletes it.
QProcess* start(const QStringList& arguments)
{
    auto* process = new QProcess;
    process->start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"), arguments);
    return process;
}

// Waits for the process through finishedRun, then deletes it, so the pointer must not be used
// afterwards.
Run finish(QProcess* process)
{
    const Run run = finishedRun(*process);
    delete process;
    return run;
}

// Loaded once, while the globals are initialized; readFile ends the test program if the demo file
// cannot be read.
const QByteArray Race = readFile(QStringLiteral(TW_SOURCE_DIR "/demo/Kvo/Players/Bob/Setups/Monza/race.ga1"));
constexpr int LfTirePressureOffset = 92;

} // namespace

// Commands sent through run share one database in m_dir. The first test expects it to be empty,
// because it refers to its versions by the ids 1 and 2; a test that adds versions there ahead of
// it would shift those ids. twoWritersAtOnce uses a database of its own.
class HistoryCliTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString database() const { return m_dir.filePath("history.sqlite"); }
    // Takes the list by value so that it can append the database option, which keeps every command
    // here on the test's own history.
    Run run(QStringList arguments) const
    {
        arguments << "--history-db" << database();
        return finish(start(arguments));
    }

private slots:
    void listDiffRestoreAndLap()
    {
        TempInstallation installation;
        const QString file = installation.putSetup("Bob", "Monza", "race.ga1", Race);
        // This write keeps the untouched file as version 1, the one restored at the end.
        QCOMPARE(run({"convert", "--to", "long", "--in-place", file}).status, 0);
        // The simulator saves the file with the left front at 34 psi; the next in-place write keeps it.
        SetupImage changed(Race);
        changed.writeFloat(LfTirePressureOffset, 34.0f);
        writeFile(file, changed.bytes());
        const Run converted = run({"convert", "--to", "long", "--in-place", file});
        QCOMPARE(converted.status, 0);
        QCOMPARE(converted.err, QString());

        Run listed = run({"history", file});
        QCOMPARE(listed.status, 0);
        QStringList lines = listed.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].split('\t').at(0), QString("2"));
        // The tab-separated fields are id, time, lap time and description; mid(2) skips the first
        // two, and "-" stands for no lap time yet.
        QCOMPARE(lines[0].split('\t').mid(2), QStringList({"-", "LF Tire Pressure 32 -> 34"}));
        QCOMPARE(lines[1].split('\t').mid(2), QStringList({"-", "First version"}));
        QVERIFY(QDateTime::fromString(lines[0].split('\t').at(1), Qt::ISODate).isValid());

        QCOMPARE(run({"history", "--lap", "1", "1:23.456"}).status, 0);
        // 83 seconds are refused, not carried over into 2:23.000.
        const Run refused = run({"history", "--lap", "2", "1:83.000"});
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err, QString("1:83.000: The seconds of a lap time go up to 59.\n"));

        const Run json = run({"history", "--json", file});
        QCOMPARE(json.status, 0);
        const QJsonArray versions = QJsonDocument::fromJson(json.out.toUtf8()).object()["versions"].toArray();
        QCOMPARE(versions.size(), 2);
        const QJsonObject oldest = versions[1].toObject();
        QCOMPARE(oldest["lap"].toString(), QString("1:23.456"));
        // 1:23.456 is 60000 + 23000 + 456 = 83456 ms.
        QCOMPARE(oldest["lapMs"].toInt(), 83456);
        // The path is relative to the installation folder, so the temporary directory's name does
        // not appear in it.
        QCOMPARE(oldest["path"].toString(), QString("Players/Bob/Setups/Monza/race.ga1"));
        QCOMPARE(oldest["player"].toString(), QString("Bob"));
        QCOMPARE(oldest["track"].toString(), QString("Monza"));
        QCOMPARE(oldest["mod"].toString(), QString("GT"));
        // The refused time left version 2 without a lap. isNull is false for a missing key, so
        // "lap" must be present and null.
        QVERIFY(versions[0].toObject()["lap"].isNull());

        const Run diff = run({"history", "--diff", "1", "2"});
        // Status 1 here means that the versions differ, not that the command failed; comparing
        // version 2 with itself below gives 0.
        QCOMPARE(diff.status, 1);
        QCOMPARE(diff.out, QString("LF Tire Pressure, psi: 32 -> 34\n"));
        QCOMPARE(run({"history", "--diff", "2", "2"}).status, 0);

        QTemporaryDir out;
        const Run restored = run({"history", "--restore", "1", "-o", out.path()});
        QCOMPARE(restored.status, 0);
        QCOMPARE(restored.out, out.filePath("race.ga1") + '\n');
        // Version 1 comes back byte for byte, although the file was changed and converted again
        // after it was kept.
        QCOMPARE(readFile(out.filePath("race.ga1")), Race);
    }

    void badArgumentsAndUnknownVersions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("no file") << QStringList{"history"} << 2;
        QTest::newRow("two modes") << QStringList{"history", "--diff", "--lap", "1", "2"} << 2;
        QTest::newRow("no version id") << QStringList{"history", "--lap", "first", "1:00.000"} << 2;
        QTest::newRow("restore without -o") << QStringList{"history", "--restore", "1"} << 2;
        // The ids are well formed but far above those the first test creates, so this gives status
        // 3 and not the 2 of a usage error.
        QTest::newRow("no such version") << QStringList{"history", "--diff", "998", "999"} << 3;
    }
    void badArgumentsAndUnknownVersions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const Run r = run(arguments);
        QCOMPARE(r.status, status);
        QVERIFY(!r.err.isEmpty());
        QCOMPARE(r.out, QString());
    }

    // Two commands at once, each replacing its own files in place several times over: every version is
    // kept, none is refused for the other's lock.
    void twoWritersAtOnce()
    {
        TempInstallation installation;
        QTemporaryDir dir;
        // Both writers open this one database, while each replaces only its own ten files.
        const QString shared = dir.filePath("shared.sqlite");
        QStringList files[2];
        for (int writer = 0; writer < 2; ++writer)
            for (int i = 0; i < 10; ++i)
                files[writer] << installation.putSetup(writer == 0 ? "Ann" : "Bob", "Spa", QString("w%1.ga1").arg(i),
                                                       Race);
        QProcess* processes[2];
        // Each file list is passed three times, so a process makes 30 in-place writes, three to a
        // file. Both processes are started before either is waited for; waiting inside this loop
        // would run them one after the other.
        for (int writer = 0; writer < 2; ++writer)
            processes[writer] = start(QStringList{"convert", "--to", "long", "--in-place", "--history-db", shared} +
                                      files[writer] + files[writer] + files[writer]);
        for (QProcess* process : processes) {
            const Run r = finish(process);
            QCOMPARE(r.err, QString());
            QCOMPARE(r.status, 0);
        }
        for (const QStringList& list : files)
            for (const QString& file : list) {
                const Run r = finish(start({"history", "--history-db", shared, file}));
                // One line per version: three writes to a file must leave three lines, 60 versions
                // over the 20 files.
                QCOMPARE(r.out.count('\n'), 3);
            }
    }
};

TW_TEST(HistoryCliTest)
#include "HistoryCliTest.moc"
