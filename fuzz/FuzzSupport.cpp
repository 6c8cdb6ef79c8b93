/*
 * Loads the setup and gear tables of every mod on the first call and gives later calls the same
 * read-only vector. A data file that is refused during that load ends the process through fail.
 */
#include "FuzzSupport.h"

#include "core/catalogue/CatalogueErrors.h"

namespace tw::fuzz {

const std::vector<ModTables>& shippedTables()
{
    static const std::vector<ModTables> tables = [] {
        std::vector<ModTables> all(ModCount);
        for (int mod = 0; mod < ModCount; ++mod) {
            const bool loaded = completes<catalogue::DataFileError>([&] {
                all[static_cast<size_t>(mod)].setup = catalogue::loadSetupData(TW_PROGRAM_DIR, mod);
                catalogue::loadGearData(TW_PROGRAM_DIR, mod, all[static_cast<size_t>(mod)].gears);
            });
            if (!loaded)
                fail("the data files are missing from", TW_PROGRAM_DIR);
        }
        return all;
    }();
    return tables;
}

} // namespace tw::fuzz
