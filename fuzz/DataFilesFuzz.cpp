// Arbitrary contents of a mod's setup data file and, separately, of its gear data file, loaded from a
// temporary program directory. Loading may only fail with DataFileError and its message; tables that
// load are then put to work on the mod's default setup (decode, drop-down lists, encode), where only
// RangeError may come out.
#include "FuzzSupport.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/editing/DrivetrainLists.h"
#include "core/platform/Paths.h"
#include "core/setup/SetupCodec.h"
#include "core/setup/SetupFile.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

using namespace tw;

// 1967: a setup data file and a gear data file of its own, short default setup.
constexpr int Mod = 0;

const QTemporaryDir& programDir()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        fuzz::fail("no temporary directory");
    return dir;
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(programDir().filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzz::fail("cannot write", qPrintable(file.fileName()));
}

const SetupImage& defaultImage()
{
    static const SetupImage image = [] {
        SetupImage loaded;
        if (ReadSetupFile(paths::join(TW_PROGRAM_DIR, catalogue::defaultSetupFileName(Mod)), loaded) == 0)
            fuzz::fail("empty default setup");
        return loaded;
    }();
    return image;
}

// Loads with the program's message check; false when the file was refused.
template <typename Load> bool loads(Load&& load, const QStringList& expectedMessages)
{
    return fuzz::completes<catalogue::DataFileError>([&] {
        try {
            load();
        } catch (const catalogue::DataFileError& e) {
            fuzz::require(expectedMessages.contains(e.message().text) && e.message().icon == MessageIcon::Critical,
                          "a refused data file gives its missing-file or damaged-file message");
            throw;
        }
    });
}

// Open then Save of the default setup with these tables: nothing but RangeError may come out.
void useTables(const fuzz::ModTables& tables)
{
    fuzz::completes<RangeError>([&] {
        SetupDataTable table = tables.setup.table;
        const DecodeResult result = decodeIntoTable(defaultImage(), table, tables.gears, Mod);
        DrivetrainPositions positions;
        for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists) {
            const int items = static_cast<int>(editing::drivetrainItems(table, tables.gears, list).size());
            positions.position[static_cast<size_t>(list.comboIndex)] = editing::drivetrainPosition(table, list, items);
        }
        SetupImage saved = defaultImage();
        EncodeSetup(saved, table, tables.setup.text, positions, result.asymmetricChecked, Mod);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const fuzz::ModTables& shipped = fuzz::shippedTables()[Mod];

    writeFile(catalogue::setupDataFileName(Mod), bytes);
    fuzz::ModTables withSetupData{{}, shipped.gears};
    const QString setupDataPath = paths::join(programDir().path(), catalogue::setupDataFileName(Mod));
    if (loads([&] { withSetupData.setup = catalogue::loadSetupData(programDir().path(), Mod); },
              {catalogue::messages::MissingSetupData, catalogue::messages::damagedSetupData(setupDataPath)})) {
        fuzz::require(withSetupData.setup.table.size() == withSetupData.setup.text.size(),
                      "one table row per text row");
        useTables(withSetupData);
    }

    writeFile(catalogue::gearDataFileName(Mod), bytes);
    fuzz::ModTables withGearData = shipped;
    const QString gearDataPath = paths::join(programDir().path(), catalogue::gearDataFileName(Mod));
    if (loads([&] { catalogue::loadGearData(programDir().path(), Mod, withGearData.gears); },
              {catalogue::messages::MissingGearData, catalogue::messages::damagedGearData(gearDataPath)}))
        useTables(withGearData);
    return 0;
}
