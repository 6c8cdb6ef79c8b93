/*
 * Checks the plain text report of a setup, from its exact bytes to the file it is written to. A
 * made-up car from lotus() and a small table from gearTable() feed buildTextReport, and most of
 * the cases change one or a few fields of that car and look at what follows. The whole report is
 * compared once with a fixture file; the other cases look only at the lines or the exception they
 * are about. Naming and writing the report file are tested apart from its content.
 */
#include "core/files/TextReport.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tw;

namespace {

// Fills just the rows that lotus() points to: 10 to 60 for the gears and 5 for the differential.
// The value is the second tooth count over the first, such as 34 / 12 = 2.833, and stays text, so
// "1.35" and ".957" reach the report code in that form.
GearDataTable gearTable()
{
    GearDataTable gears;
    const struct
    {
        int row;
        const char* text;
        const char* value;
    } sets[] = {{10, "12/34", "2.833"}, {20, "14/31", "2.214"}, {30, "17/29", "1.706"}, {40, "20/27", "1.35"},
                {50, "22/24", "1.091"}, {60, "23/22", ".957"},  {5, "8/31", "3.875"}};
    for (const auto& set : sets)
        gears.row(set.row) = {"label", set.text, set.value};
    return gears;
}

// The 1969 Lotus 49B of the expected report file.
TextReportInput lotus()
{
    TextReportInput input;
    input.SetupFileName = "fast.lo1";
    input.modName = "1969";
    input.chassisName = "Lotus 49B-Ford V8 DFV";
    input.ModIndex = 3;
    input.ChassisIndex = 5;
    // Slot 47 below still gets a sixth gear set. With five gears it must be ignored, which the
    // "sixth gear not printed" row relies on.
    input.GearCount = 5;
    // Six groups of four values, copied to slots 0 to 23. The single values start at slot 24, so a
    // change in the length of this array would collide with them or leave a gap.
    const float corners[24] = {28.5f, 29, 30.25f, 30, 350,   355,    400,   410, 3,    4,   5, 6,
                               7,     8,  9,      10, -1.5f, -1.25f, -.75f, -1,  .75f, .8f, 1, 1.1f};
    std::copy(std::begin(corners), std::end(corners), input.values.begin());
    // Slots 42 to 47 hold the gear sets of gears 1 to 6 and slot 48 that of the differential, all
    // as floats although they are row numbers. Slots 35 to 41 are not set here.
    const std::pair<int, float> singles[] = {{24, .125f}, {25, -.0625f}, {26, 250}, {27, 150},  {28, 3.5f}, {29, 3.75f},
                                             {30, 20.5f}, {31, 16},      {32, 58},  {33, 4.5f}, {34, 12},   {42, 10},
                                             {43, 20},    {44, 30},      {45, 40},  {46, 50},   {47, 60},   {48, 5},
                                             {49, 30},    {50, 45},      {51, 4}};
    for (const auto& [slot, value] : singles)
        input.values[static_cast<size_t>(slot)] = value;
    return input;
}

} // namespace

class TextReportTest : public QObject
{
    Q_OBJECT

private slots:
    void knownSetupGivesTheExpectedFile()
    {
        // Compared as bytes, so spacing and line endings in the fixture count too.
        const QByteArray expected = test::readFile(TW_SOURCE_DIR "/tests/fixtures/report/lotus49b-1969.txt");
        QCOMPARE(buildTextReport(lotus(), gearTable()), expected);
    }

    void wingAndGearLinesFollowTheCar_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("gearCount");
        QTest::addColumn<QString>("tail");
        const QString drive = "|Power Angle, degrees|Coast Angle, degrees|Clutches|";
        // Joined with the bar that opens drive, this makes "||", a single blank line. rearWing
        // instead gives a blank line, the wing line and another blank line.
        const QString noWings = "|";
        const QString rearWing = "||Rear Wing Setting, degrees|";
        // Mods 7 and 10 mirror each other: in mod 7 chassis 6 goes without the rear wing that
        // chassis 0 has, in mod 10 chassis 3 has the one that chassis 2 lacks.
        QTest::newRow("1971CA hg, four gears")
            << 7 << 6 << 4
            << "Rear Bump Rubber, inches" + noWings + drive + "|Gear 1|Gear 2|Gear 3|Gear 4|Gear Differential";
        QTest::newRow("1971CA other chassis")
            << 7 << 0 << 5
            << "Rear Bump Rubber, inches" + rearWing + drive + "|Gear 1|Gear 2|Gear 3|Gear 4|Gear 5|Gear Differential";
        QTest::newRow("SCX gn") << 10 << 3 << 6
                                << "Rear Bump Rubber, inches" + rearWing + drive +
                                       "|Gear 1|Gear 2|Gear 3|Gear 4|Gear 5|Gear 6|Gear Differential";
        QTest::newRow("SCX other chassis")
            << 10 << 2 << 3 << "Rear Bump Rubber, inches" + noWings + drive + "|Gear 1|Gear 2|Gear 3|Gear Differential";
        QTest::newRow("1969EX both wings") << 5 << 0 << 2
                                           << "Rear Bump Rubber, inches||Front Wing Setting, degrees|"
                                              "Rear Wing Setting, degrees|" +
                                                  drive + "|Gear 1|Gear 2|Gear Differential";
        QTest::newRow("1967 no wings") << 0 << 5 << 6
                                       << "Rear Bump Rubber, inches" + noWings + drive +
                                              "|Gear 1|Gear 2|Gear 3|Gear 4|Gear 5|Gear 6|Gear Differential";
    }
    void wingAndGearLinesFollowTheCar()
    {
        QFETCH(int, mod);
        QFETCH(int, chassis);
        QFETCH(int, gearCount);
        QFETCH(QString, tail);
        // The mod and chassis names stay those of the Lotus in every row, so the differences in
        // the tail come from the two indices and the gear count.
        TextReportInput input = lotus();
        input.ModIndex = static_cast<int16_t>(mod);
        input.ChassisIndex = static_cast<int16_t>(chassis);
        input.GearCount = gearCount;
        const QByteArray report = buildTextReport(input, gearTable());
        // Blank lines ("\r") give empty labels, so the join shows where they fall.
        QStringList labels;
        bool started = false;
        for (const QByteArray& line : report.split('\n')) {
            started = started || line.startsWith("Rear Bump Rubber");
            // Splitting at '\n' leaves an empty piece after the last line, which is skipped, while
            // a blank line is still "\r" and is kept. The label ends at the first double space, so
            // the single spaces inside "Gear 1" survive.
            if (started && !line.isEmpty())
                labels << QString::fromLatin1(line).section("  ", 0, 0).trimmed();
        }
        QCOMPARE(labels.join('|'), tail);
        QVERIFY(report.endsWith("\r\n"));
        // Equal counts mean that no line ends in a bare '\n'.
        QCOMPARE(report.count("\r\n"), report.count('\n'));
    }

    void gearSetOutsideTheTableStops_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("stops");
        QTest::newRow("first gear 90") << 42 << 90.0f << true;
        QTest::newRow("first gear -1") << 42 << -1.0f << true;
        // Cutting off the fraction would give 89; the value has to be rounded to reach 90 and stop
        // the report.
        QTest::newRow("89.5 rounds to 90") << 46 << 89.5f << true;
        // gearTable() fills neither row 0 nor row 1, so a row without data does not stop the
        // report.
        QTest::newRow("0.5 rounds to 0") << 46 << 0.5f << false;
        QTest::newRow("differential 95") << 48 << 95.0f << true;
        QTest::newRow("sixth gear not printed") << 47 << 200.0f << false;
    }
    void gearSetOutsideTheTableStops()
    {
        QFETCH(int, slot);
        QFETCH(float, value);
        QFETCH(bool, stops);
        TextReportInput input = lotus();
        input.values[static_cast<size_t>(slot)] = value;
        bool raised = false;
        try {
            // Only RangeError counts as a stop; another exception type would escape and fail the
            // test.
            buildTextReport(input, gearTable());
        } catch (const RangeError&) {
            raised = true;
        }
        QCOMPARE(raised, stops);
    }

    void fileNameRule_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("report");
        QTest::newRow("setup file") << "x.lo1"
                                    << "x.txt";
        QTest::newRow("default setup") << "67 Tunewright Default.kvdef"
                                       << "67 Tunewright Default.txt";
        QTest::newRow("last dot counts") << "a.b.lo1"
                                         << "a.b.txt";
        // Fits a rule that keeps everything up to and including the last dot and appends "txt":
        // without a dot nothing is kept, and "trail." keeps its own dot.
        QTest::newRow("no dot") << "noext"
                                << "txt";
        QTest::newRow("dot at the end") << "trail."
                                        << "trail.txt";
    }
    void fileNameRule()
    {
        QFETCH(QString, setup);
        QFETCH(QString, report);
        QCOMPARE(reportFileName(setup), report);
        QCOMPARE(reportPath("/prog", setup), "/prog/" + report);
    }

    void writesBesideTheProgramAndReportsFailure()
    {
        QTemporaryDir dir;
        const QString path = reportPath(dir.path(), "x.lo1");
        QVERIFY(writeReportFile(path, "first\r\n"));
        // The second write must replace the first, not add to it.
        QVERIFY(writeReportFile(path, "second\r\n"));
        QCOMPARE(test::readFile(path), QByteArray("second\r\n"));
        // The folder "missing" does not exist and is not created, so opening the file fails and
        // the result is false.
        QVERIFY(!writeReportFile(reportPath(dir.filePath("missing"), "x.lo1"), "x"));
    }
};

TW_TEST(TextReportTest)
#include "TextReportTest.moc"
