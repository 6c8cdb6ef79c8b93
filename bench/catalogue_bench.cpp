/*
 * Times loading the data files of mod 0 from the program directory, with one gear table handed to
 * every pass of the measured block.
 */
#include "common/TestRegistry.h"
#include "core/catalogue/DataFiles.h"

#include <QTest>

using namespace tw;

class CatalogueBench : public QObject
{
    Q_OBJECT
private slots:
    void loadOneModsDataFiles()
    {
        GearDataTable gears;
        QBENCHMARK
        {
            const catalogue::SetupData data = catalogue::loadSetupData(TW_BUILD_PROGRAM_DIR, 0);
            catalogue::loadGearData(TW_BUILD_PROGRAM_DIR, 0, gears);
        }
    }
};

TW_TEST(CatalogueBench)
#include "catalogue_bench.moc"
