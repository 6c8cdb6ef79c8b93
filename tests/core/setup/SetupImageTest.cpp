/*
 * Checks the byte container for a setup: numbers written and read at byte offsets, the limits of
 * those offsets, and the two blank formats. It also checks the tables that map each slot to a
 * table row and a file offset, which the codec depends on. The images are built in memory, so no
 * test needs files or an earlier test.
 */
#include "core/setup/SetupImage.h"
#include "common/TestRegistry.h"
#include "core/platform/Errors.h"
#include "core/setup/SlotTable.h"

#include <QTest>

using namespace tw;

class SetupImageTest : public QObject
{
    Q_OBJECT
private slots:
    void fieldsAreLittleEndian()
    {
        SetupImage image(QByteArray(12, '\0'));
        image.writeInteger(0, 0x04030201);
        image.writeFloat(4, -1.0f);
        image.writeInteger(8, -2);
        // The lowest byte comes first: -1.0f is 0xBF800000 and is stored as 00 00 80 bf, and -2 is
        // stored as fe ff ff ff.
        QCOMPARE(image.bytes(), QByteArray::fromHex("01020304"
                                                    "000080bf"
                                                    "feffffff"));
        QCOMPARE(image.readInteger(0), 0x04030201);
        QCOMPARE(image.readFloat(4), -1.0f);
        QCOMPARE(image.readInteger(8), -2);
    }

    // Unaligned offsets are the norm for the wing fields.
    void unalignedFieldsWork()
    {
        SetupImage image(QByteArray(272, '\0'));
        image.writeFloat(261, 12.5f);
        image.writeFloat(265, 7.0f);
        QCOMPARE(image.readFloat(261), 12.5f);
        QCOMPARE(image.readFloat(265), 7.0f);
    }

    void fieldsOutsideRaiseAndCopyNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("offset");
        QTest::newRow("negative") << 8 << -1;
        // A field takes four bytes, so in 8 bytes the last valid offset is 4; offset 5 would reach
        // one byte past the end.
        QTest::newRow("last three bytes") << 8 << 5;
        QTest::newRow("past the end") << 8 << 8;
        // The front wing would cover 261 to 264, but a short image ends at 263.
        QTest::newRow("wing of a short image") << 264 << 261;
        QTest::newRow("empty image") << 0 << 0;
    }
    void fieldsOutsideRaiseAndCopyNothing()
    {
        QFETCH(int, size);
        QFETCH(int, offset);
        // The filler differs from the bytes of both written numbers, so even a partial write
        // before the error would change the image.
        SetupImage image(QByteArray(size, '\x55'));
        const SetupImage before = image;
        QVERIFY_THROWS_EXCEPTION(RangeError, image.readFloat(offset));
        QVERIFY_THROWS_EXCEPTION(RangeError, image.readInteger(offset));
        QVERIFY_THROWS_EXCEPTION(RangeError, image.writeFloat(offset, 1.0f));
        QVERIFY_THROWS_EXCEPTION(RangeError, image.writeInteger(offset, 1));
        QCOMPARE(image, before);
    }

    void lastFourBytesAreInside()
    {
        SetupImage image(QByteArray(8, '\0'));
        image.writeInteger(4, 7);
        QCOMPARE(image.readInteger(4), 7);
    }

    void formatIsToldByLength_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("isLong");
        QTest::newRow("272") << 272 << true;
        QTest::newRow("264") << 264 << false;
        // Only exactly 272 bytes count as long; a longer image does not.
        QTest::newRow("273") << 273 << false;
        QTest::newRow("empty") << 0 << false;
    }
    void formatIsToldByLength()
    {
        QFETCH(int, size);
        QFETCH(bool, isLong);
        QCOMPARE(SetupImage(QByteArray(size, '\0')).isLong(), isLong);
    }

    void blankImagesCarryTheFormatBytes()
    {
        const QByteArray shortImage = SetupImage::blank(false).bytes();
        QCOMPARE(shortImage.size(), 264);
        // The two formats share their first four bytes and differ in the bytes after them.
        QCOMPARE(shortImage.left(10), QByteArray::fromHex("5047545303000000f900"));
        QCOMPARE(shortImage.mid(261), QByteArray("   "));
        // The zeros include the symmetry byte at 260, so a blank image says the sides may differ
        // until something sets it.
        QCOMPARE(shortImage.mid(10, 251), QByteArray(251, '\0'));

        const QByteArray longImage = SetupImage::blank(true).bytes();
        QCOMPARE(longImage.size(), 272);
        QCOMPARE(longImage.left(10), QByteArray::fromHex("50475453040000000101"));
        QCOMPARE(longImage.mid(269), QByteArray("   "));
        QCOMPARE(longImage.mid(10, 259), QByteArray(259, '\0'));
    }

    void slotTablesAgree_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("offset");
        // The cases sit at the ends of the runs, where the tables jump. Slot 29 is in row 45 but
        // slot 30 in row 47, because row 46 belongs to slot 51; and offsets go from 168 for slot
        // 19 to 204 for slot 20.
        const int cases[][3] = {{0, 16, 92},   {19, 35, 168}, {20, 36, 204}, {29, 45, 240}, {30, 47, 248},
                                {32, 49, 256}, {33, 51, 261}, {34, 52, 265}, {35, 0, 20},   {41, 6, 44},
                                {42, 7, 56},   {48, 13, 80},  {50, 15, 88},  {51, 46, 244}};
        for (const auto& c : cases)
            QTest::addRow("slot %d", c[0]) << c[0] << c[1] << c[2];
    }
    void slotTablesAgree()
    {
        QFETCH(int, slot);
        QFETCH(int, row);
        QFETCH(int, offset);
        QCOMPARE(int(setupslots::SlotRowMap[slot]), row);
        QCOMPARE(setupslots::SlotOffsetTable[slot], offset);
    }

    void noSlotUsesRow50()
    {
        // Slot 32 uses row 49 and slot 33 row 51. A slot mapped to the row between them would make
        // decoding fill a row that is meant to stay without one.
        QVERIFY(std::find(setupslots::SlotRowMap.begin(), setupslots::SlotRowMap.end(), 50) ==
                setupslots::SlotRowMap.end());
    }
};

TW_TEST(SetupImageTest)
#include "SetupImageTest.moc"
