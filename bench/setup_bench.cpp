/*
 * Times one decode of a setup image into the data table followed by one encode back, on tables
 * filled by hand so that no data file is read.
 */
#include "common/TestRegistry.h"
#include "core/setup/SetupCodec.h"

#include <QTest>

using namespace tw;

class SetupBench : public QObject
{
    Q_OBJECT
private slots:
    void decodeAndEncodeOneImage()
    {
        SetupDataTable table(53);
        SetupDataText text(53);
        GearDataTable gears;
        // Row 0 gets "3.500", row 10 "3.250" and row 89 "1.275".
        for (int k = 0; k < 90; ++k)
            gears.row(k).RatioValue = QString::number(3.5 - 0.025 * k, 'f', 3);
        for (auto& row : text)
            row = {"x", "0", "0", "100", "1", "1"};
        SetupImage image = SetupImage::blank(true);
        // Each stored ratio agrees with its gear table row: for g = 0, index 10 at offset 56 and
        // 3.25 at offset 20.
        for (int g = 0; g < 7; ++g) {
            image.writeInteger(56 + 4 * g, 10 + g);
            image.writeFloat(20 + 4 * g, float(3.5 - 0.025 * (10 + g)));
        }
        image.writeByte(260, 1);
        DrivetrainPositions positions;
        positions.position = {16, 0, 0, 0};
        // Decoding comes first because the encoder takes its asymmetric flag; both work on the
        // same image in every pass.
        QBENCHMARK
        {
            const DecodeResult decoded = decodeIntoTable(image, table, gears, 3);
            EncodeSetup(image, table, text, positions, decoded.asymmetricChecked, 3);
        }
    }
};

TW_TEST(SetupBench)
#include "setup_bench.moc"
