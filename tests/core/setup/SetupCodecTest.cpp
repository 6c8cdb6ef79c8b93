/*
 * Checks the conversion between the bytes of a setup image and the table of slot values, in both
 * directions. Most tests build the tables with makeTables and an image with validImage, decode the
 * image into the table, sometimes change a value, and encode back into an image. Encoding takes
 * the four drivetrain values from list positions rather than from the table, so positionsFor
 * derives those positions from what was decoded. The remaining tests feed short images, bad gear
 * indices or a short table and expect a RangeError.
 */
#include "core/setup/SetupCodec.h"
#include "common/TestRegistry.h"
#include "core/platform/Errors.h"
#include "core/setup/SlotTable.h"

#include <QTest>

using namespace tw;

namespace {

constexpr int16_t Mod1967 = 0;
constexpr int16_t Mod1969 = 3;

// 90 gear sets from 3.500 down in steps of .025; the drivetrain rows start at gear set 10, 30 degrees
// and 2 clutches.
struct Tables
{
    // Slot 34 is stored in row 52, so both tables need 53 rows.
    SetupDataTable table = SetupDataTable(53);
    SetupDataText text = SetupDataText(53);
    GearDataTable gears;
    // Returns a reference, so a test can read a decoded value and also change it before encoding.
    float& value(int slot) { return slotRow(table, slot).Current; }
};

// Kept outside the struct: moc reads class bodies and takes the slot namespace for its keyword.
Tables makeTables()
{
    Tables t;
    // Row k holds 3.5 - 0.025 * k as text with three decimals: row 20 is 3.000, row 40 is 2.500
    // and the last row, 89, is 1.275. The gear tests below rely on these values.
    for (int k = 0; k < 90; ++k)
        t.gears.row(k).RatioValue = QString::number(3.5 - 0.025 * k, 'f', 3);
    for (auto& row : t.text)
        row = {"x", "0", "0", "100", "1", "1"};
    // Column 1 holds the lowest value of each drivetrain list, from which encoding counts up. The
    // leading space in " 30" checks that the text is still read as a number.
    const std::pair<int, const char*> lows[] = {{48, "10"}, {49, "30"}, {50, " 30"}, {51, "2"}};
    for (const auto& [slot, low] : lows)
        t.text[setupslots::SlotRowMap[slot]][1] = low;
    return t;
}

// A valid image: every slot holds a value that its type stores exactly, the gear indices match their
// ratios and the drivetrain values lie on the lists.
SetupImage validImage(bool longFormat)
{
    SetupImage image = SetupImage::blank(longFormat);
    // A float slot gets 0.5 more than its number and an integer slot the number itself, so slot 0
    // holds 0.5 and slot 8 holds 8. Each slot then has its own value, and one read from the wrong
    // offset shows up.
    for (int s = 0; s <= 32; ++s) {
        const int offset = setupslots::SlotOffsetTable[s];
        if (setupslots::isIntegerSlot(s))
            image.writeInteger(offset, s);
        else
            image.writeFloat(offset, 0.5f + s);
    }
    // Slots 35 to 41 hold ratios and slots 42 to 48 the matching gear set indices. Both must
    // agree, since decoding corrects an index that doesn't fit its ratio and the round trip would
    // then change bytes.
    for (int g = 0; g < 7; ++g) {
        const int index = 12 + 5 * g;
        image.writeInteger(setupslots::SlotOffsetTable[42 + g], index);
        image.writeFloat(setupslots::SlotOffsetTable[35 + g], float(3.5 - 0.025 * index));
    }
    // Replaces the pair the loop wrote for g = 6. Index 40 goes with ratio 2.500 and becomes list
    // position 30, as that list starts at 10.
    image.writeInteger(80, 40);
    image.writeFloat(20 + 4 * 6, float(3.5 - 0.025 * 40));
    // 45 and 60 lie on the lists that start at 30 and go up in steps of 5, at positions 3 and 6. A
    // value between two steps would not survive the trip through a list position.
    image.writeFloat(84, 45.0f);
    image.writeFloat(88, 60.0f);
    image.writeInteger(244, 4);
    image.writeByte(260, 1);
    // The wing fields at 261 and 265 exist only in the long format; a short image ends at 264.
    if (longFormat) {
        image.writeFloat(261, 3.0f);
        image.writeFloat(265, 11.0f);
    }
    // Bytes nobody interprets must travel unchanged.
    for (int offset : {5, 12, 50, 180, 200})
        image.writeByte(offset, 0xA5);
    return image;
}

// The drop-down positions the window would show for the decoded values.
DrivetrainPositions positionsFor(Tables& t)
{
    DrivetrainPositions p;
    // The order is slot 48, 50, 49, 51: the two angle slots are swapped against their numbers.
    // With validImage this gives 30, 6, 3 and 2.
    p.position = {int(t.value(48)) - 10, (int(t.value(50)) - 30) / 5, (int(t.value(49)) - 30) / 5,
                  int(t.value(51)) - 2};
    return p;
}

} // namespace

class SetupCodecTest : public QObject
{
    Q_OBJECT
private slots:
    void roundTripGivesTheSameBytes_data()
    {
        QTest::addColumn<bool>("longFormat");
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("symmetry");
        QTest::newRow("long with wings") << true << int(Mod1969) << 1;
        QTest::newRow("short without wings") << false << int(Mod1967) << 1;
        QTest::newRow("sides may differ") << true << int(Mod1969) << 0;
    }
    void roundTripGivesTheSameBytes()
    {
        QFETCH(bool, longFormat);
        QFETCH(int, mod);
        QFETCH(int, symmetry);
        Tables t = makeTables();
        SetupImage image = validImage(longFormat);
        image.writeByte(260, uint8_t(symmetry));
        // Kept because EncodeSetup writes into the same image that was decoded.
        const SetupImage original = image;
        const DecodeResult decoded = decodeIntoTable(image, t.table, t.gears, int16_t(mod));
        // The byte at 260 means equal sides when it is 1, while the check mark means the opposite,
        // so 0 decodes as checked.
        QCOMPARE(decoded.asymmetricChecked, symmetry == 0);
        QCOMPARE(t.value(8), 8.0f);
        QCOMPARE(t.value(0), 0.5f);
        QCOMPARE(t.value(42), 12.0f);
        QCOMPARE(t.value(49), 45.0f);
        // A wing that the image or the mod lacks decodes as -1.
        QCOMPARE(t.value(34), longFormat ? 11.0f : -1.0f);
        EncodeSetup(image, t.table, t.text, positionsFor(t), decoded.asymmetricChecked, int16_t(mod));
        // Compares the whole image, including the 0xA5 bytes that no slot covers. Hex text makes a
        // failure readable.
        QCOMPARE(image.bytes().toHex(' '), original.bytes().toHex(' '));
    }

    void longFileOfModWithoutWingsGetsNoWing()
    {
        Tables t = makeTables();
        SetupImage image = validImage(true);
        decodeIntoTable(image, t.table, t.gears, Mod1967);
        // The image does hold 3.0 at the wing offset, but the mod decides: without wings the table
        // gets -1.
        QCOMPARE(t.value(33), -1.0f);
        EncodeSetup(image, t.table, t.text, positionsFor(t), false, Mod1967);
        // The bytes are -1.0f twice in little-endian order, so encoding overwrites the 3.0 and
        // 11.0 that stood there.
        QCOMPARE(image.bytes().mid(261, 8), QByteArray::fromHex("000080bf000080bf"));
    }

    void shortFileKeepsItsLastBytes()
    {
        Tables t = makeTables();
        SetupImage image = validImage(false);
        // Marks the middle one of the three bytes after the symmetry byte, which are spaces in a
        // blank short image.
        image.writeByte(262, 0x7e);
        decodeIntoTable(image, t.table, t.gears, Mod1967);
        // Encodes for a mod with wings on purpose: the length of the image wins, so no wing is
        // written and the image doesn't grow. Decoding above uses the other mod because a short
        // image of a wing mod raises.
        EncodeSetup(image, t.table, t.text, positionsFor(t), false, Mod1969);
        QCOMPARE(image.bytes().mid(261), QByteArray(" ~ "));
        QCOMPARE(image.size(), 264);
    }

    void integersRoundHalvesToEven()
    {
        Tables t = makeTables();
        SetupImage image = validImage(false);
        decodeIntoTable(image, t.table, t.gears, Mod1967);
        // Ties go to the even neighbour: 7.5 becomes 8, but 6.5 becomes 6 and 60.5 becomes 60.
        // Rounding halves up would give 7 and 61 for the last two.
        t.value(8) = 7.5f;
        t.value(9) = 6.5f;
        t.value(32) = 60.5f;
        EncodeSetup(image, t.table, t.text, positionsFor(t), false, Mod1967);
        QCOMPARE(image.readInteger(124), 8);
        QCOMPARE(image.readInteger(128), 6);
        QCOMPARE(image.readInteger(256), 60);
    }

    void drivetrainComesFromThePositions()
    {
        Tables t = makeTables();
        SetupImage image = validImage(false);
        decodeIntoTable(image, t.table, t.gears, Mod1967);
        DrivetrainPositions p;
        // These positions differ from the decoded values, so the results can only come from here:
        // 10 + 3 = 13, 30 + 1 * 5 = 35 at offset 88, 30 + 2 * 5 = 40 at offset 84, and 2 + 0 = 2.
        p.position = {3, 1, 2, 0};
        EncodeSetup(image, t.table, t.text, p, false, Mod1967);
        QCOMPARE(image.readInteger(80), 13);
        QCOMPARE(image.readFloat(88), 35.0f);
        QCOMPARE(image.readFloat(84), 40.0f);
        QCOMPARE(image.readInteger(244), 2);
    }

    void mismatchedGearSetIsCorrected_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<int>("storedIndex");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("matches") << 3.0f << 20 << 20;
        QTest::newRow("exact set elsewhere") << 3.0f << 5 << 20;
        // 2.99 lies between row 20 (3.000) and row 21 (2.975); the row that is still above it
        // wins, not the nearest by rule.
        QTest::newRow("between sets: smallest still above") << 2.99f << 5 << 20;
        QTest::newRow("above every set keeps the index") << 3.6f << 33 << 33;
        QTest::newRow("below every set: last row") << 1.0f << 0 << 89;
        // Rounded first, 2.97502 equals row 21 exactly. Compared unrounded it would lie just above
        // that row and give 20.
        QTest::newRow("rounded to 3 decimals") << 2.97502f << 5 << 21;
    }
    void mismatchedGearSetIsCorrected()
    {
        QFETCH(float, ratio);
        QFETCH(int, storedIndex);
        QFETCH(int, expectedIndex);
        Tables t = makeTables();
        SetupImage image = validImage(false);
        // Offset 20 holds the ratio of slot 35 and offset 56 the index of slot 42, which belong
        // together.
        image.writeFloat(20, ratio);
        image.writeInteger(56, storedIndex);
        decodeIntoTable(image, t.table, t.gears, Mod1967);
        QCOMPARE(t.value(42), float(expectedIndex));
        // Only the index is corrected; the ratio stays as the file has it.
        QCOMPARE(t.value(35), ratio);
    }

    void symmetryByteTwoCountsAsEqualSides()
    {
        Tables t = makeTables();
        SetupImage image = validImage(false);
        image.writeByte(260, 2);
        const DecodeResult decoded = decodeIntoTable(image, t.table, t.gears, Mod1967);
        QVERIFY(!decoded.asymmetricChecked);
        EncodeSetup(image, t.table, t.text, positionsFor(t), decoded.asymmetricChecked, Mod1967);
        // The 2 is not kept: decoding reduces it to a check mark, and encoding writes an unchecked
        // mark as 1.
        QCOMPARE(image.readByte(260), uint8_t(1));
    }

    void gearSetIndexOutsideTheTableRaises_data()
    {
        QTest::addColumn<int>("index");
        // With 90 gear sets the valid indices are 0 to 89, so the first two rows sit just outside
        // each end.
        QTest::newRow("-1") << -1;
        QTest::newRow("90") << 90;
        QTest::newRow("huge") << (1 << 30);
    }
    void gearSetIndexOutsideTheTableRaises()
    {
        QFETCH(int, index);
        Tables t = makeTables();
        SetupImage image = validImage(false);
        image.writeInteger(64, index);
        QVERIFY_THROWS_EXCEPTION(RangeError, decodeIntoTable(image, t.table, t.gears, Mod1967));
    }

    void imagesTooShortRaise_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mod");
        // An image of 260 bytes ends at offset 259, one short of the symmetry byte. The wing
        // fields reach up to offset 268, beyond a short image of 264.
        QTest::newRow("no symmetry byte") << 260 << int(Mod1967);
        QTest::newRow("short image of a wing mod") << 264 << int(Mod1969);
        QTest::newRow("cut in the corner fields") << 150 << int(Mod1967);
    }
    void imagesTooShortRaise()
    {
        QFETCH(int, size);
        QFETCH(int, mod);
        Tables t = makeTables();
        SetupImage image = validImage(true);
        image.resize(size);
        QVERIFY_THROWS_EXCEPTION(RangeError, decodeIntoTable(image, t.table, t.gears, int16_t(mod)));
    }

    void failedEncodeChangesNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("no symmetry byte") << 260;
        QTest::newRow("cut in the corner fields") << 150;
    }
    void failedEncodeChangesNothing()
    {
        QFETCH(int, size);
        Tables t = makeTables();
        decodeIntoTable(validImage(false), t.table, t.gears, Mod1967);
        // Differs from the 0.5 in the image. Offset 92 of slot 0 lies inside both cut images, so a
        // field written before the error was noticed would show in the comparison below.
        t.value(0) = 99.0f;
        SetupImage image = validImage(false);
        image.resize(size);
        const SetupImage before = image;
        QVERIFY_THROWS_EXCEPTION(RangeError, EncodeSetup(image, t.table, t.text, positionsFor(t), false, Mod1967));
        QCOMPARE(image, before);
    }

    void tableTooShortForAWingRaises()
    {
        Tables t = makeTables();
        // Leaves rows 0 to 51: enough for the wing in slot 33, but not for slot 34 in row 52.
        t.table.resize(52);
        QVERIFY_THROWS_EXCEPTION(RangeError, decodeIntoTable(validImage(true), t.table, t.gears, Mod1969));
    }
};

TW_TEST(SetupCodecTest)
#include "SetupCodecTest.moc"
