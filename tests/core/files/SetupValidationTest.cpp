// What validate finds in a file: the file itself, then every value against the mod's tables, read as the
// file holds it.
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include "core/files/SetupValidation.h"

#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {
using Change = std::function<void(SetupImage&)>;
}

// fileProblem gets raw bytes and answers with one text; valueProblems gets a SetupImage with the
// mod's tables and answers with a list. An empty text or list means nothing was found.
class SetupValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void fileProblem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QByteArray lotus = defaultSetupBytes("67");
        QTest::newRow("short format") << lotus << QString();
        QTest::newRow("long format") << defaultSetupBytes("69") << QString();
        QTest::newRow("empty") << QByteArray() << "not a setup file";
        QTest::newRow("three bytes") << QByteArray("PGT") << "not a setup file";
        // The length is right here, so only the content can be refused. The three bytes above are
        // far too short and still get this text, not the size message.
        QTest::newRow("no signature") << QByteArray(264, 'x') << "not a setup file";
        // left(200) keeps the start of a good file, so the signature is still found and the length
        // is what gets reported.
        QTest::newRow("cut short") << lotus.left(200) << "wrong size: 200 bytes, a setup file has 264 or 272";
    }
    void fileProblem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QCOMPARE(fileops::fileProblem(bytes), problem);
    }

    // Each row takes the default file named by stem, makes at most one change and lists every
    // problem expected. mod picks the tables: 0 for 1967, 3 for 1969.
    void valueProblems_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("problems");
        const auto floatAt = [](int offset, float value) -> Change {
            // Copies offset and value, because the function runs in the test body, long after
            // floatAt has returned.
            return [=](SetupImage& image) { image.writeFloat(offset, value); };
        };
        const auto integerAt = [](int offset, int32_t value) -> Change {
            return [=](SetupImage& image) { image.writeInteger(offset, value); };
        };
        QTest::newRow("default") << "67" << 0 << "x.lo1" << Change() << QStringList();
        QTest::newRow("outside the limits") << "67" << 0 << "x.lo1" << floatAt(92, 55.0f)
                                            << QStringList{"LF Tire Pressure 55 outside its limits 18 to 40"};
        // The grid from -4 has -1.05 at step 59 and -1.00 at step 60, so -1.03 falls between two
        // steps.
        QTest::newRow("off the step grid") << "67" << 0 << "x.lo1" << floatAt(156, -1.03f)
                                           << QStringList{"LF Camber -1.03 off its step grid (steps of 0.05 from -4)"};
        // -0.85 is step 63 from -4, but single precision does not hit it exactly, so the grid
        // check needs a tolerance.
        QTest::newRow("grid within rounding")
            << "67" << 0 << "x.lo1" << floatAt(156, -1.0f + 0.05f * 3) << QStringList();
        // Gear sets are four bytes apart from offset 56, which puts gear 3 at 64. Its ratio is
        // left alone, yet no mismatch is expected: a set outside the table has no ratio to compare
        // with.
        QTest::newRow("gear set outside the gear table")
            << "67" << 0 << "x.lo1" << integerAt(64, 95) << QStringList{"Gear 3 gear set 95 outside the gear table"};
        // With the ratio of that set, so that only the limit is wrong.
        const Change firstGearSet10 = [](SetupImage& image) {
            image.writeInteger(56, 10);
            image.writeFloat(20, document::readModData(TW_BUILD_PROGRAM_DIR, 0).gears.ratio(10));
        };
        QTest::newRow("gear set outside its limits")
            << "67" << 0 << "x.lo1" << firstGearSet10 << QStringList{"Gear 1 gear set 10 outside its limits 20 to 55"};
        QTest::newRow("angle not on its list") << "67" << 0 << "x.lo1" << floatAt(88, 47.0f)
                                               << QStringList{"Power Angle 47 not on its list (30 to 85 by 5)"};
        QTest::newRow("clutches beyond the list")
            << "67" << 0 << "x.lo1" << integerAt(244, 9) << QStringList{"Clutches 9 not on its list (0 to 6 by 1)"};
        // The bytes are untouched; the problem comes from the 4 that ends the title.
        QTest::newRow("formula the mod lacks")
            << "67" << 0 << "x.lo4" << Change() << QStringList{"formula digit 4 names no formula of 1967"};
        QTest::newRow("wing of None") << "69" << 3 << "x.lo1" << floatAt(261, -1.0f) << QStringList();
        QTest::newRow("wing above its limit")
            << "69" << 3 << "x.lo1" << floatAt(265, 30.0f) << QStringList{"Rear Wing 30 outside its limits -1 to 20"};
        // fileProblem accepts 264 bytes, so this shows up only once the mod is known. The wing
        // floats at 261 and 265 would both run past the end of such a file.
        QTest::newRow("short file of a mod with wings")
            << "67" << 3 << "x.lo1" << Change()
            << QStringList{"wrong size: 264 bytes, but 1969 files hold their wings in 272"};
    }
    void valueProblems()
    {
        QFETCH(QString, stem);
        QFETCH(int, mod);
        QFETCH(QString, title);
        QFETCH(Change, change);
        QFETCH(QStringList, problems);
        SetupImage image(defaultSetupBytes(stem));
        // The "default" rows carry an empty Change, and calling an empty std::function throws.
        if (change)
            change(image);
        const document::ModData data = document::readModData(TW_BUILD_PROGRAM_DIR, int16_t(mod));
        QCOMPARE(fileops::valueProblems(image, title, int16_t(mod), data.setup.table, data.gears), problems);
    }

    void ratioThatIsNotItsGearSets()
    {
        SetupImage image(defaultSetupBytes("67"));
        image.writeFloat(24, 2.5f); // the 2nd gear's ratio, its set unchanged
        const document::ModData data = document::readModData(TW_BUILD_PROGRAM_DIR, 0);
        const QStringList problems = fileops::valueProblems(image, "x.lo1", 0, data.setup.table, data.gears);
        // QCOMPARE leaves the test when it fails, so problems[0] below is read only if there is an
        // entry.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].startsWith("Gear 2 ratio 2.5 does not match its gear set "), qPrintable(problems[0]));
    }
};

TW_TEST(SetupValidationTest)
#include "SetupValidationTest.moc"
