// fuel, numbers and clinic as a script runs them: the usage errors that end with status 2 and nothing on
// standard output, and the JSON objects of numbers and clinic.
#include "common/CliProcess.h"
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;

namespace {

} // namespace

// Both tests read one setup file, which initTestCase writes into m_dir and names in m_file. The
// error rows give a command, its extra arguments and a piece of the expected message, so a new
// error case is one more row in usageErrors_data.
class EngineerCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    // Puts the command, the shared file and "--mod 1967" in front, so a row lists only the
    // arguments that differ.
    QStringList withFile(const QString& command, const QStringList& more) const
    {
        return QStringList{command, m_file, "--mod", "1967"} + more;
    }

private slots:
    // Qt Test calls this once before the other slots, so m_file is set by the time withFile puts
    // it on a command line.
    void initTestCase()
    {
        m_file = m_dir.filePath("race.lo1");
        test::writeFile(m_file, test::defaultSetupBytes("67"));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no race length") << "fuel" << QStringList{"--per-lap", "1.4"} << "--laps N";
        // A lap time and fuel per lap are given too, which leaves the two race lengths together as
        // the only thing to complain about.
        QTest::newRow("laps and minutes")
            << "fuel" << QStringList{"--laps", "5", "--minutes", "30", "--lap-time", "90", "--per-lap", "1"}
            << "--laps N";
        QTest::newRow("minutes without a lap time")
            << "fuel" << QStringList{"--minutes", "30", "--per-lap", "1"} << "--lap-time";
        QTest::newRow("no fuel per lap") << "fuel" << QStringList{"--laps", "20"} << "--per-lap";
        QTest::newRow("not a number") << "fuel" << QStringList{"--laps", "x", "--per-lap", "1"} << "not x";
        QTest::newRow("negative reserve")
            << "fuel" << QStringList{"--laps", "20", "--per-lap", "1", "--reserve", "-1"} << "reserve";
        // The expected text is itself a complaint name: the message has to show the user what can
        // be typed.
        QTest::newRow("no complaint") << "clinic" << QStringList{} << "entry-understeer-slow";
        QTest::newRow("unknown complaint")
            << "clinic" << QStringList{"--complaint", "entry-wheelspin-slow"} << "No complaint entry-wheelspin-slow";
        // 4 is the first value above the accepted 1 to 3.
        QTest::newRow("severity 4") << "clinic"
                                    << QStringList{"--complaint", "entry-understeer-slow", "--severity", "4"}
                                    << "1, 2 or 3";
        // Three complaints against two severities: the counts differ, so the command cannot pair
        // them.
        QTest::newRow("severities unmatched") << "clinic" << QStringList{"--complaint", "entry-understeer-slow",
                                                                         "--complaint", "exit-oversteer-fast",
                                                                         "--complaint", "mid-oversteer-slow",
                                                                         "--severity",  "1",
                                                                         "--severity",  "2"}
                                              << "one for each";
    }
    void usageErrors()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const test::CliRun ran = test::runCli(withFile(command, arguments));
        QCOMPARE(ran.status, 2);
        QVERIFY(ran.out.isEmpty());
        // Only a fragment is looked for, so the wording around it can change; a failure prints the
        // whole error text.
        QVERIFY2(ran.err.contains(message), qPrintable(ran.err));
    }

    void jsonObjects()
    {
        const test::CliRun numbers = test::runCli(withFile("numbers", {"--json"}));
        QCOMPARE(numbers.status, 0);
        // Output that is not JSON parses to an empty object, so the file comparison below fails
        // instead of crashing.
        const QJsonObject n = QJsonDocument::fromJson(numbers.out.toUtf8()).object();
        QCOMPARE(n["file"].toString(), m_file);
        // Car mass has to stay the first figure, since the test picks it by position.
        const QJsonObject mass = n["figures"].toArray().first().toObject();
        QCOMPARE(mass["name"].toString(), "Car mass");
        QCOMPARE(mass["unit"].toString(), "lb");
        QVERIFY(!mass["formula"].toString().isEmpty());

        const test::CliRun clinic =
            test::runCli(withFile("clinic", {"--complaint", "entry-understeer-fast", "--json"}));
        QCOMPARE(clinic.status, 0);
        const QJsonObject c = QJsonDocument::fromJson(clinic.out.toUtf8()).object();
        QCOMPARE(c["complaint"].toString(), "Corner entry, fast corners: understeer");
        QCOMPARE(c["changes"].toArray().size(), 2);
        // toInt gives 0 for a missing or non-numeric value, so -2 can only come from a real step
        // count.
        QCOMPARE(c["changes"].toArray().first().toObject()["steps"].toInt(), -2);
        // Advice that needs a part the 1967 car lacks is not dropped silently: it is listed with
        // the reason and what to try instead.
        QCOMPARE(c["passedOver"].toArray().first().toString(), "No front wing on this car: try the front roll bar");
    }
};

TW_TEST(EngineerCommandsTest)
#include "EngineerCommandsTest.moc"
