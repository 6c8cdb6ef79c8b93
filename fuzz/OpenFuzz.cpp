// Arbitrary files met by the open and import commands: the signature test, the mod-year question, both
// imports for every mod, and Save As between the short and long formats. Only RangeError may come out.
// A short file converted to long and back is the file it was, apart from the bytes that name the format.
#include "FuzzSupport.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/SetupFileRules.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace tw;

void checkShortLongShort(const SetupImage& image, int16_t modIndex)
{
    SetupImage converted = image;
    fileops::convertFormat(converted, modIndex, false);
    if (converted == image)
        return; // not a short file, or a mod that keeps one format
    fuzz::require(converted.isLong(), "a short file becomes long");
    fileops::convertFormat(converted, modIndex, true);
    SetupImage expected = image;
    const format::FormatBytes& f = format::Short;
    for (const auto& [offset, value] :
         {std::pair{4, f.at4}, {8, f.at8}, {9, f.at9}, {f.spacesAt, ' '}, {f.spacesAt + 1, ' '}, {f.spacesAt + 2, ' '}})
        expected.writeByte(offset, static_cast<uint8_t>(value));
    fuzz::require(converted == expected, "short to long to short keeps every value byte");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SetupImage image(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    fuzz::completes<RangeError>([&] { fileops::hasSetupSignature(image); });
    fuzz::completes<RangeError>([&] { fileops::modYearDialogFor(image); });
    const std::vector<fuzz::ModTables>& tables = fuzz::shippedTables();
    for (int16_t modIndex = 0; modIndex < fuzz::ModCount; ++modIndex) {
        const fuzz::ModTables& mod = tables[static_cast<size_t>(modIndex)];
        fuzz::completes<RangeError>([&] {
            SetupDataTable table = mod.setup.table;
            fileops::importChassis(image, table, modIndex);
        });
        fuzz::completes<RangeError>([&] {
            SetupDataTable table = mod.setup.table;
            fileops::importDrivetrain(image, table, mod.gears);
            fileops::checkDrivetrainFits(table, mod.gears);
        });
        checkShortLongShort(image, modIndex);
    }
    return 0;
}
