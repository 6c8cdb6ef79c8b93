/*
 * Checks the data files that ship with the program, and the demo setups in the source tree,
 * against the rules the catalogue and setup code rely on. loadTables reads the row table and gear
 * table of one mod; checkSetup decodes an image through both, encodes the result and expects the
 * same bytes back. The default setups and the demo setups both pass through checkSetup. Other
 * tests look at the tables directly: limits, steps, gear order and the speeds the default gearing
 * gives. Most tests take their rows from the _data function of the same name, which Qt Test runs
 * first.
 */
#include "common/Fixtures.h"
#include "common/TestRegistry.h"
#include "core/catalogue/DataFiles.h"
#include "core/catalogue/EngineTables.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/StartingSetup.h"
#include "core/editing/DisplayTables.h"
#include "core/editing/ValueFormat.h"
#include "core/engine/SpeedBandsChart.h"
#include "core/platform/Numbers.h"
#include "core/setup/SetupCodec.h"
#include "core/setup/SetupSource.h"

#include <QDirIterator>
#include <QTest>
#include <cmath>

using namespace tw;
using namespace tw::catalogue;

namespace {

struct ModTables
{
    SetupData data;
    GearDataTable gears;
};

ModTables loadTables(const QString& programDir, int mod)
{
    // The gear table starts empty here and is filled in place by loadGearData.
    ModTables t{loadSetupData(programDir, mod), {}};
    loadGearData(programDir, mod, t.gears);
    return t;
}

// Counts the steps from Minimum and accepts a count within 0.001 of a whole number, since steps
// such as 0.1 have no exact binary form. With Minimum 10 and Step 0.5, 12.5 gives 5 and passes,
// while 12.6 gives 5.2 and fails. Step must not be zero.
bool onGrid(float value, const SetupDataRow& row)
{
    const double steps = (double(value) - row.Minimum) / row.Step;
    return std::fabs(steps - std::nearbyint(steps)) < 1e-3;
}

// Checks every decoded value against its row and the gear table, then re-encodes with the drop-down
// positions the window would select; the bytes must come back unchanged.
void checkSetup(const SetupImage& image, const ModTables& t, int mod)
{
    // Decoding writes into the table, so it works on a copy and the caller's tables keep their
    // loaded values. A failing check below returns from this function only; the calling test goes
    // on.
    SetupDataTable table = t.data.table;
    const DecodeResult decoded = decodeIntoTable(image, table, t.gears, int16_t(mod));
    // Tests one direction only: a checked asymmetric flag requires byte 260 to be 0, but a 0 there
    // does not require the flag.
    QVERIFY(!decoded.asymmetricChecked || image.readByte(260) == 0);
    for (int s = 0; s < setupslots::SlotCount; ++s) {
        // Ratios follow the gear table and not a row's grid, so the next loop checks them.
        if (s >= setupslots::FirstRatioSlot && s <= setupslots::LastRatioSlot)
            continue;
        const SetupDataRow& row = slotRow(table, s);
        // A wing slot may hold -1, which lies outside the row's limits. In any other slot -1 must
        // pass the range check.
        if (setupslots::isWingSlot(s) && row.Current == -1.0f)
            continue;
        QVERIFY2(row.Current >= row.Minimum && row.Current <= row.Maximum, qPrintable(QString("slot %1").arg(s)));
        QVERIFY2(onGrid(row.Current, row), qPrintable(QString("slot %1 off its grid").arg(s)));
    }
    for (int r = setupslots::FirstRatioSlot; r <= setupslots::LastRatioSlot; ++r) {
        // Each ratio slot has a partner slot, RatioToIndexOffset further on, that holds its index
        // into the gear table. The image stores that index, and the ratio must be the one the
        // table gives for it.
        const int index = int(slotRow(table, r + setupslots::RatioToIndexOffset).Current);
        QCOMPARE(image.readInteger(setupslots::SlotOffsetTable[r + 7]), index);
        QCOMPARE(slotRow(table, r).Current, t.gears.ratio(index));
    }
    DrivetrainPositions positions;
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists) {
        const float lo = num::toInt16(slotRow(table, list.slot).Minimum);
        // The list position is the distance from the lower limit in list steps: with a limit of
        // 30, a step of 5 and a value of 45 it is 3.
        positions.position[list.comboIndex] = num::toInt32((slotRow(table, list.slot).Current - lo) / list.valueStep);
    }
    // Encoding starts from a copy of the image, so bytes that EncodeSetup leaves alone match
    // anyway; the comparison tests the ones it writes.
    SetupImage encoded = image;
    EncodeSetup(encoded, table, t.data.text, positions, decoded.asymmetricChecked, int16_t(mod));
    QCOMPARE(encoded.bytes().toHex(' '), image.bytes().toHex(' '));
}

} // namespace

// The tests share m_program and only read from it. The demo test takes its setups from the source
// tree instead.
class ShippedDataTest : public QObject
{
    Q_OBJECT
    test::TempProgramDir m_program;

private slots:
    void setupDataFilesAreSound_data()
    {
        QTest::addColumn<int>("mod");
        for (int mod = 0; mod < ModCount; ++mod)
            QTest::newRow(qPrintable(modName(mod))) << mod;
    }
    void setupDataFilesAreSound()
    {
        QFETCH(int, mod);
        const ModTables t = loadTables(m_program.path(), mod);
        // Checked before any lookup by slot, because a table that is too short would lack rows
        // those lookups need.
        QVERIFY(t.data.table.size() >= size_t(setupslots::RequiredDataRows));
        for (size_t k = 0; k < t.data.table.size(); ++k) {
            const SetupDataRow& row = t.data.table[k];
            if (k == 50)
                continue;
            // A row may allow a single value, with Minimum equal to Maximum, but a zero Step would
            // make onGrid divide by zero.
            QVERIFY2(row.Minimum <= row.Maximum && row.Step > 0 && row.FineStep > 0, qPrintable(QString::number(k)));
        }
        for (int s : {setupslots::CoastAngleSlot, setupslots::PowerAngleSlot})
            QCOMPARE(std::fmod(slotRow(t.data.table, s).Minimum, 5.0f), 0.0f);
        // The limits of these rows are gear table indices, so they must stay within the 90
        // entries, 0 to 89. Only the entry at Minimum is tested for a text.
        for (int s = setupslots::FirstGearSetSlot; s <= setupslots::DifferentialSlot; ++s) {
            const SetupDataRow& row = slotRow(t.data.table, s);
            QVERIFY(row.Minimum >= 0 && row.Maximum <= 89);
            QVERIFY(!t.gears.row(int(row.Minimum)).RatioText.isEmpty());
        }
    }

    // No click goes unseen: every Step is a multiple of what the slot's normal decimals can show, every
    // FineStep of what its Fine Adjust decimals can show.
    void stepsFitTheShownDecimals_data() { setupDataFilesAreSound_data(); }
    void stepsFitTheShownDecimals()
    {
        QFETCH(int, mod);
        const ModTables t = loadTables(m_program.path(), mod);
        for (int slot = 0; slot < editing::DisplaySlotCount; ++slot) {
            const SetupDataRow& row = slotRow(t.data.table, slot);
            // Names both the slot and its row in the data file, so that a failure leads straight
            // to the row.
            const QString where = QString("slot %1, row %2").arg(slot).arg(setupslots::SlotRowMap[size_t(slot)]);
            QVERIFY2(editing::stepDecimals(row.Step) <= editing::displayDecimals(slot, 0), qPrintable(where));
            QVERIFY2(editing::stepDecimals(row.FineStep) <= editing::displayDecimals(slot, 1), qPrintable(where));
        }
    }

    void gearFilesRunFromTheHighestRatioDown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("67") << "67 Gear Data.ini";
        QTest::newRow("65") << "65 Gear Data.ini";
    }
    void gearFilesRunFromTheHighestRatioDown()
    {
        QFETCH(QString, name);
        const QList<QByteArray> lines = m_program.read(name).split('\n');
        // The 91st piece is the empty text after the last line feed.
        QCOMPARE(lines.size(), 91); // 90 lines, each ending in CR LF
        // Higher than any listed ratio, so the first line passes the falling-order check.
        double previous = 1e9;
        for (int k = 0; k < 90; ++k) {
            QVERIFY(lines[k].endsWith('\r'));
            const QStringList fields = splitFields(QString::fromLatin1(lines[k].chopped(1)), 3);
            const QStringList teeth = fields[1].split('/');
            QCOMPARE(teeth.size(), 2);
            const double ratio = num::readNumber(fields[2]);
            // The stated ratio must be the second tooth count divided by the first, to three
            // decimals: 12/35 must carry 2.917.
            QCOMPARE(ratio, num::roundDecimals(teeth[1].toDouble() / teeth[0].toDouble(), 3));
            // Strictly falling, so two pairs with the same quotient, such as 10/30 and 12/36,
            // cannot both be listed.
            QVERIFY2(ratio < previous, qPrintable(fields[1]));
            previous = ratio;
        }
    }

    void defaultSetupsDecodeAndEncodeUnchanged_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("length");
        for (int mod = 0; mod < ModCount; ++mod)
            QTest::newRow(qPrintable(modName(mod))) << mod << (setupslots::modHasWingFields(mod) ? 272 : 264);
    }
    void defaultSetupsDecodeAndEncodeUnchanged()
    {
        QFETCH(int, mod);
        QFETCH(int, length);
        SetupImage image;
        loadDefaultSetup(m_program.path(), mod, image);
        QCOMPARE(image.size(), length);
        QCOMPARE(image.bytes().left(4), QByteArray("PGTS"));
        // With 1 in this byte, the first check in checkSetup fails if the default decodes as
        // asymmetric.
        QCOMPARE(image.readByte(260), uint8_t(1));
        checkSetup(image, loadTables(m_program.path(), mod), mod);
    }

    // A new user starts on chassis 0: its default must be geared for that car's top speed, with a first
    // gear for a standing start and the gears closing up towards the top.
    void defaultGearingSuitsTheFirstChassis_data()
    {
        QTest::addColumn<int>("mod");
        for (int mod = 0; mod < ModCount; ++mod)
            QTest::newRow(qPrintable(modName(mod))) << mod;
    }
    void defaultGearingSuitsTheFirstChassis()
    {
        QFETCH(int, mod);
        const ModTables t = loadTables(m_program.path(), mod);
        SetupImage image;
        loadDefaultSetup(m_program.path(), mod, image);
        SetupDataTable table = t.data.table;
        decodeIntoTable(image, table, t.gears, int16_t(mod));

        const int entry = EngineEntry(0, 0);
        const float maxRpm = engine::chassisConstant(engine::MaxRpm, entry, mod);
        const int gearCount = int(engine::chassisConstant(engine::GearCount, entry, mod));
        const float radius = engine::TireRadius(int16_t(mod), entry);
        // Gear slots and the differential slot hold indices into the same gear table, so both need
        // this lookup before any speed can be worked out.
        const float differential = t.gears.ratio(int(slotRow(table, setupslots::DifferentialSlot).Current));
        std::vector<float> ratios, speeds;
        for (int gear = 0; gear < gearCount; ++gear) {
            ratios.push_back(t.gears.ratio(int(slotRow(table, setupslots::FirstGearSetSlot + gear).Current)));
            speeds.push_back(maxRpm * engine::SpeedFactor(ratios.back(), differential, radius));
        }
        const float top = float(engine::TopSpeedTable(mod, 0));
        const QString shown =
            QString("1st gear %1 mph, top gear %2 mph, top speed %3").arg(speeds.front()).arg(speeds.back()).arg(top);
        // For a top speed of 180 mph the last gear must reach between 180 and 207 mph at maximum
        // rpm.
        QVERIFY2(speeds.back() >= top && speeds.back() <= 1.15f * top, qPrintable(shown));
        QVERIFY2(speeds.front() <= 0.5f * speeds.back(), qPrintable(shown));
        // Each step between neighbouring ratios must be smaller than the one before: 3.0, 2.0, 1.5
        // passes with 1.5 and then 1.33. The message gives the middle gear, counted from 1.
        for (size_t g = 1; g + 1 < ratios.size(); ++g)
            QVERIFY2(ratios[g - 1] / ratios[g] > ratios[g] / ratios[g + 1], qPrintable(QString("gear %1").arg(g + 1)));
    }

    // The demo installation's files are made from their sources and must still match them.
    void demoSetupsMatchTheirSourcesAndMods()
    {
        const QString sources = QStringLiteral(TW_SOURCE_DIR "/demo/sources");
        QDirIterator it(sources, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString source = it.next();
            // Removes ".txt", so Ann/Monza/fast.lo1.txt becomes player Ann and rest
            // Monza/fast.lo1, and the binary is looked for in Players/Ann/Setups/Monza/fast.lo1.
            const QString relative = QDir(sources).relativeFilePath(source).chopped(4);
            const QString player = relative.section('/', 0, 0);
            const QString rest = relative.section('/', 1);
            const QString binary = QStringLiteral(TW_SOURCE_DIR "/demo/Kvo/Players/") + player + "/Setups/" + rest;
            const SetupImage image(test::readFile(binary));
            QCOMPARE(image, buildSetupImage(QString::fromUtf8(test::readFile(source))));
            const QString extension = rest.right(3);
            const bool is1965 = rest.endsWith("old.lo1");
            // The order matters: the two special extensions win first, then a long image means
            // 1969, and only a short one is split into 1965 and 1967 by its name. A demo setup for
            // another mod needs a new case here.
            const int mod = extension == "ga1"   ? ModGT
                            : extension == "ha1" ? Mod1971CA
                            : image.isLong()     ? Mod1969
                            : is1965             ? Mod1965
                                                 : Mod1967;
            checkSetup(image, loadTables(m_program.path(), mod), mod);
            ++count;
        }
        // Without this, a missing or empty source folder would pass with nothing compared.
        QVERIFY(count >= 5);
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its full definition visible there.
TW_TEST(ShippedDataTest)
#include "ShippedDataTest.moc"
