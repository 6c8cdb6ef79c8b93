// The history file itself: a newer schema refused and left as it was, an older one brought up to date
// with its versions kept, the kept values, and lap times as racers type them.
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "core/history/HistoryDatabase.h"
#include "core/history/LapTime.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::history;
using namespace tw::test;

namespace {

// Runs statements on a connection of the test's own, closed before the program opens the file.
void execute(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-setup");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& sql : statements)
            QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed. The inner
    // braces end db and q first; without them Qt would warn that the connection is still in use.
    QSqlDatabase::removeDatabase("test-setup");
}

NewVersion someVersion(const QString& path)
{
    NewVersion v;
    v.file = {"/inst", path};
    v.mod = "GT";
    // The length is given because the data holds a zero byte; without it QByteArray would stop
    // there and keep one byte instead of three.
    v.bytes = QByteArray("\x01\x00\x02", 3);
    // Every version made here has the same time, so saved times cannot decide the order in which
    // versions() returns them.
    v.savedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    v.summary = "First version";
    return v;
}

} // namespace

// Each database test works in its own temporary folder, so no file carries over from one to the
// next. HistoryDatabase::open gives a null pointer on failure and puts the reason in its second
// argument.
class HistoryDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewerSchemaIsRefusedAndLeftAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("h.sqlite");
        execute(path, {"CREATE TABLE schema_version (version INTEGER NOT NULL)",
                       "INSERT INTO schema_version VALUES (4)", "CREATE TABLE future (x)"});
        // Read after execute has closed its connection, so the tables and the schema number are
        // already in the file.
        const QByteArray before = readFile(path);
        QString error;
        QVERIFY(!HistoryDatabase::open(path, error));
        QCOMPARE(error, QString("it was made by a newer Tunewright (schema 4; this one reads up to 3)"));
        QCOMPARE(readFile(path), before);
        // SQLite keeps its write-ahead log beside the database under this name. Its absence shows
        // that the refused open left no log behind.
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    void anOlderSchemaIsMigratedWithItsVersions_data()
    {
        QTest::addColumn<int>("schema");
        QTest::newRow("versions only") << 1;
        QTest::newRow("with kept values, before complaints") << 2;
    }

    // Builds an old file by hand, opens it so that it is migrated, adds to it, then opens it
    // again. The CREATE statements must stay as the old schemas were: bringing them up to date
    // would leave nothing to migrate.
    void anOlderSchemaIsMigratedWithItsVersions()
    {
        QFETCH(int, schema);
        QTemporaryDir dir;
        const QString path = dir.filePath("h.sqlite");
        QStringList statements;
        statements << "CREATE TABLE schema_version (version INTEGER NOT NULL)"
                   << QString("INSERT INTO schema_version VALUES (%1)").arg(schema)
                   << "CREATE TABLE versions (id INTEGER PRIMARY KEY, installation TEXT NOT NULL, path TEXT NOT NULL, "
                      "player TEXT NOT NULL, track TEXT NOT NULL, mod TEXT NOT NULL, chassis TEXT NOT NULL, "
                      "formula TEXT NOT NULL, bytes BLOB NOT NULL, saved_at INTEGER NOT NULL, summary TEXT NOT NULL, "
                      "outside INTEGER NOT NULL, lap_ms INTEGER, conditions TEXT NOT NULL DEFAULT '', "
                      "notes TEXT NOT NULL DEFAULT '')"
                   << "CREATE INDEX versions_of_file ON versions (installation, path, id)"
                   << "INSERT INTO versions VALUES (7, '/inst', 'Players/Bob/Setups/Spa/a.ga1', 'Bob', 'Spa', 'GT', "
                      "'c', 'P', x'0102', 1700000000000, 'First version', 0, 95123, 'wet', '')";
        // Schema 1 has no such table, so for that row the setValue further down can succeed only
        // if opening the file created it.
        if (schema == 2)
            statements << "CREATE TABLE kept_values (scope TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
                          "PRIMARY KEY (scope, key))"
                       << "INSERT INTO kept_values VALUES ('GT/Spa', 'fuel per lap', '2.1')";
        execute(path, statements);
        QString error;
        std::unique_ptr<HistoryDatabase> db = HistoryDatabase::open(path, error);
        QVERIFY2(db, qPrintable(error));
        const FileKey file{"/inst", "Players/Bob/Setups/Spa/a.ga1"};
        std::vector<Version> versions = db->versions(file);
        QCOMPARE(versions.size(), size_t(1));
        QCOMPARE(versions[0].id, 7);
        QCOMPARE(versions[0].lapMs, std::optional<int>(95123));
        QCOMPARE(versions[0].conditions, QString("wet"));
        // The old versions table has no column for complaints, so a migrated version must come
        // back with an empty list.
        QCOMPARE(versions[0].complaints, QStringList());
        QCOMPARE(*db->bytes(7), QByteArray("\x01\x02"));
        if (schema == 2)
            QCOMPARE(db->value("GT/Spa", "fuel per lap"), std::optional<QString>("2.1"));
        QVERIFY(db->setValue("GT/Spa", "fuel per lap", "2.4"));
        // someVersion uses the same installation, "/inst", and the path is that of the old row, so
        // both versions belong to one file's history.
        NewVersion answered = someVersion(file.path);
        // Both texts contain commas and a colon, so a list stored with either as its separator
        // would come back in pieces.
        answered.complaints = {"Corner entry, slow corners: understeer (severity 2)",
                               "Corner exit, fast corners: oversteer (severity 1)"};
        QVERIFY2(db->addVersion(answered), qPrintable(db->error()));
        // Closes the database first, so what is checked next was read from the file and not from
        // the open object.
        db.reset();
        // Opened again, it is up to date and keeps what was put in.
        db = HistoryDatabase::open(path, error);
        QVERIFY2(db, qPrintable(error));
        QCOMPARE(db->value("GT/Spa", "fuel per lap"), std::optional<QString>("2.4"));
        versions = db->versions(file);
        QCOMPARE(versions.size(), size_t(2));
        // The newest version comes first: the one just added is at 0 and the migrated one, id 7,
        // at 1.
        QCOMPARE(versions[0].complaints, answered.complaints);
        QCOMPARE(versions[1].complaints, QStringList());
    }

    void versionsKeptValuesAndFileCounts()
    {
        QTemporaryDir dir;
        QString error;
        // The folder "sub" does not exist in the fresh temporary folder, so open has to create it.
        std::unique_ptr<HistoryDatabase> db = HistoryDatabase::open(dir.filePath("sub/h.sqlite"), error);
        QVERIFY2(db, qPrintable(error));
        // a and b are two versions of one file, and the next call adds a version of a second file.
        // The counts of 2 files and 2 versions below come from this.
        const qint64 a = *db->addVersion(someVersion("Players/Ann/Setups/Spa/a.ga1"));
        const qint64 b = *db->addVersion(someVersion("Players/Ann/Setups/Spa/a.ga1"));
        db->addVersion(someVersion("Players/Ann/Setups/Spa/b.ga1"));
        // What a user types goes in as a value, never as SQL.
        const QString typed = "it's dry'); DROP TABLE versions; --";
        QVERIFY2(db->setNotes(a, typed), qPrintable(db->error()));
        QVERIFY(db->setLap(a, 90000));
        QVERIFY(db->setLap(b, 89500));
        // Clears the faster lap again. The best lap of the file must then be 90000 from a, so a
        // time that was taken back no longer counts.
        QVERIFY(db->setLap(b, std::nullopt));
        // Setting a lap on an unknown id has to fail with a message instead of quietly changing no
        // row.
        QVERIFY(!db->setLap(999, 1));
        QCOMPARE(db->error(), QString("no version 999"));

        const std::vector<Version> versions = db->versions({"/inst", "Players/Ann/Setups/Spa/a.ga1"});
        QCOMPARE(versions.size(), size_t(2));
        QCOMPARE(versions[0].id, b);
        QCOMPARE(versions[1].notes, typed);
        QCOMPARE(versions[1].savedAt, QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC));
        const QHash<QString, FileHistory> files = db->filesOf("/inst");
        QCOMPARE(files.size(), 2);
        QCOMPARE(files["Players/Ann/Setups/Spa/a.ga1"].versions, 2);
        QCOMPARE(files["Players/Ann/Setups/Spa/a.ga1"].bestLapMs, std::optional<int>(90000));
        QCOMPARE(files["Players/Ann/Setups/Spa/b.ga1"].bestLapMs, std::nullopt);
        QVERIFY(db->filesOf("/other").isEmpty());

        // A value that was never set is nullopt, which keeps it apart from an empty text.
        QCOMPARE(db->value("GT/Spa", "fuel per lap"), std::nullopt);
        QVERIFY(db->setValue("GT/Spa", "fuel per lap", "2.4"));
        // The same scope and key again: the new value replaces the old one.
        QVERIFY(db->setValue("GT/Spa", "fuel per lap", "2.6"));
        QCOMPARE(db->value("GT/Spa", "fuel per lap"), std::optional<QString>("2.6"));
    }

    void lapTimes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("ms"); // -1: no lap time
        QTest::addColumn<QString>("refusal");
        const QString format = "Type the lap time as m:ss.sss, for example 1:23.456.";
        QTest::newRow("full") << "1:23.456" << 83456 << "";
        // The digits after the point are a decimal fraction, so .4 is 400 ms: 60000 + 23000 + 400
        // = 83400. Spaces around the time are ignored.
        QTest::newRow("tenths") << " 1:23.4 " << 83400 << "";
        QTest::newRow("under a minute") << "0:59.999" << 59999 << "";
        // Blank input gives no time and no refusal. The empty refusal is what separates clearing a
        // lap from mistyping one.
        QTest::newRow("blank clears") << "  " << -1 << "";
        QTest::newRow("seconds only") << "83.456" << -1 << format;
        QTest::newRow("comma") << "1:23,456" << -1 << format;
        QTest::newRow("four decimals") << "1:23.4567" << -1 << format;
        QTest::newRow("one-digit seconds") << "1:3.456" << -1 << format;
        // From here on the shape is right and the value is out of range, so each row gets a
        // message of its own instead of the format hint.
        QTest::newRow("60 seconds") << "1:60.000" << -1 << "The seconds of a lap time go up to 59.";
        QTest::newRow("an hour") << "60:00.000" << -1 << "A lap time is shorter than an hour.";
        QTest::newRow("zero") << "0:00.000" << -1 << "A lap time is longer than zero.";
    }
    void lapTimes()
    {
        QFETCH(QString, typed);
        QFETCH(int, ms);
        QFETCH(QString, refusal);
        const LapInput lap = parseLapTime(typed);
        QCOMPARE(lap.refusal, refusal);
        QCOMPARE(lap.ms, ms < 0 ? std::nullopt : std::optional<int>(ms));
        // Turns the time back into text and expects what was typed, filled up with zeros to eight
        // characters: "1:23.4" becomes "1:23.400". That width fits one-digit minutes, so a
        // shortened time of ten minutes or more would need another expectation.
        if (lap.ms)
            QCOMPARE(lapTimeText(*lap.ms), typed.trimmed().leftJustified(8, '0'));
    }
};

TW_TEST(HistoryDatabaseTest)
#include "HistoryDatabaseTest.moc"
