// Arbitrary setup file images decoded for every mod with the shipped tables. Decoding may only fail
// with RangeError. An image that decodes is encoded again with the drop-down positions the window
// would show; that encoded image must then survive decode and encode unchanged, byte for byte.
#include "FuzzSupport.h"

#include "core/editing/DrivetrainLists.h"
#include "core/setup/SetupCodec.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using namespace tw;

struct Decoded
{
    SetupDataTable table;
    DecodeResult result;
    DrivetrainPositions positions;
};

// What Open does with an image: decode it and find each drop-down's position (which raises when the
// stored value lies outside the list).
std::optional<Decoded> decode(const SetupImage& image, const fuzz::ModTables& mod, int16_t modIndex)
{
    Decoded d{mod.setup.table, {}, {}};
    const bool ok = fuzz::completes<RangeError>([&] {
        d.result = decodeIntoTable(image, d.table, mod.gears, modIndex);
        for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists) {
            const int items = static_cast<int>(editing::drivetrainItems(d.table, mod.gears, list).size());
            d.positions.position[static_cast<size_t>(list.comboIndex)] =
                editing::drivetrainPosition(d.table, list, items);
        }
    });
    return ok ? std::optional<Decoded>(std::move(d)) : std::nullopt;
}

// What Save does with it; nothing when encoding raises RangeError (a value that no longer fits).
std::optional<SetupImage> encode(const SetupImage& image, const Decoded& d, const fuzz::ModTables& mod,
                                 int16_t modIndex)
{
    SetupImage out = image;
    const bool ok = fuzz::completes<RangeError>(
        [&] { EncodeSetup(out, d.table, mod.setup.text, d.positions, d.result.asymmetricChecked, modIndex); });
    if (!ok)
        fuzz::require(out == image, "a failed encode left the image unchanged");
    return ok ? std::optional<SetupImage>(out) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SetupImage image(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const std::vector<fuzz::ModTables>& tables = fuzz::shippedTables();
    for (int16_t modIndex = 0; modIndex < fuzz::ModCount; ++modIndex) {
        const fuzz::ModTables& mod = tables[static_cast<size_t>(modIndex)];
        const std::optional<Decoded> first = decode(image, mod, modIndex);
        if (!first)
            continue;
        const std::optional<SetupImage> saved = encode(image, *first, mod, modIndex);
        if (!saved)
            continue;
        fuzz::require(saved->size() == image.size(), "encoding keeps the image's length");
        const std::optional<Decoded> reopened = decode(*saved, mod, modIndex);
        fuzz::require(reopened.has_value(), "a saved image opens again");
        const std::optional<SetupImage> resaved = encode(*saved, *reopened, mod, modIndex);
        fuzz::require(resaved.has_value(), "a saved image saves again");
        fuzz::require(resaved->bytes() == saved->bytes(), "decode then encode of a saved image gives its bytes");
    }
    return 0;
}
