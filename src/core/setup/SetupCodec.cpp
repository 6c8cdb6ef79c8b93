/*
 * Moves setup values between a file image and the slot table. Decoding loads the slots, then
 * corrects the gear-set indexes against the ratios just read, then sets the wings. Encoding writes
 * to the same offsets in a copy of the image, but computes the drivetrain values from list
 * positions and the setup text instead of the table. SlotOffsetTable gives a slot's place in both
 * directions.
 */
#include "core/setup/SetupCodec.h"

#include "core/platform/Numbers.h"

namespace tw {

namespace {

using setupslots::SlotOffsetTable;

// Stands in for both wing values, in the table and in a long image, when the mod has no wing
// fields.
constexpr float NoWing = -1.0f;

int offsetOf(int slot)
{
    return SlotOffsetTable[static_cast<size_t>(slot)];
}

// The table holds every value as a float; the slot decides how it is stored. The choice must match
// readSlotValue(), or a saved value would not read back.
void writeSlot(SetupImage& image, int slot, float value)
{
    if (setupslots::isIntegerSlot(slot))
        image.writeInteger(offsetOf(slot), num::toInt32(value));
    else
        image.writeFloat(offsetOf(slot), value);
}

// Rounds to three decimals and returns to float, so that a ratio such as 2.61538 compares as
// 2.615.
float ratioAsCompared(float ratio)
{
    return static_cast<float>(num::roundDecimals(ratio, 3));
}

// Points a gear-set index at the set whose ratio the file holds, when the stored index disagrees.
void correctGearSet(SetupDataTable& table, const GearDataTable& gears, int ratioSlot)
{
    // A reference into the table: the assignment in the loop below changes the stored index
    // directly.
    float& index = slotRow(table, ratioSlot + setupslots::RatioToIndexOffset).Current;
    const float ratio = slotRow(table, ratioSlot).Current;
    if (ratioMatchesGearSet(ratio, gears, num::toInt32(index)))
        return;
    const float wanted = ratioAsCompared(ratio);
    // The table lists ratios from the highest down: this ends on the smallest ratio still at least the
    // file's, and keeps the stored index when even the first is smaller.
    for (int j = 0; j < setupslots::GearTableRows; ++j) {
        // With ratios 3.0, 2.5 and 2.0 in the table and 2.2 in the file, rows 0 and 1 pass and row
        // 2 stops the loop, leaving index 1. The negated test also stops on a ratio that is not a
        // number, which keeps the stored index.
        const float candidate = ratioAsCompared(gears.ratio(j));
        if (!(wanted <= candidate))
            break;
        index = static_cast<float>(j);
    }
}

// The byte at SymmetryByteOffset exists only when the image is at least one byte longer than that
// offset.
void requireSymmetryByte(const SetupImage& image)
{
    if (image.size() <= setupslots::SymmetryByteOffset)
        throw RangeError("subscript out of range");
}

} // namespace

float readSlotValue(const SetupImage& image, int slot)
{
    return setupslots::isIntegerSlot(slot) ? static_cast<float>(image.readInteger(offsetOf(slot)))
                                           : image.readFloat(offsetOf(slot));
}

// Exact float comparison in which only the file's ratio is rounded: 2.6154 in the file matches a
// table ratio of 2.615.
bool ratioMatchesGearSet(float ratio, const GearDataTable& gears, int gearSet)
{
    return gears.ratio(gearSet) == ratioAsCompared(ratio);
}

// Fills the table in place, step by step, so after an exception it may hold a mix of old and new
// values.
DecodeResult decodeIntoTable(const SetupImage& image, SetupDataTable& table, const GearDataTable& gears,
                             int16_t modIndex)
{
    for (int s = 0; s <= setupslots::ChassisHalfLast; ++s)
        slotRow(table, s).Current = readSlotValue(image, s);
    for (int s = setupslots::DrivetrainHalfFirst; s <= setupslots::DrivetrainHalfLast; ++s)
        slotRow(table, s).Current = readSlotValue(image, s);
    // The correction works on the ratios and indexes already in the table, so it has to follow the
    // reads above.
    for (int r = setupslots::FirstRatioSlot; r <= setupslots::LastRatioSlot; ++r)
        correctGearSet(table, gears, r);

    DecodeResult result;
    result.asymmetricChecked = sidesMayDiffer(image);

    const bool wings = setupslots::modHasWingFields(modIndex);
    for (int s : {setupslots::FrontWingSlot, setupslots::RearWingSlot})
        slotRow(table, s).Current = wings ? image.readFloat(offsetOf(s)) : NoWing;
    return result;
}

// Turns a position in a drivetrain list back into its value. The minimum comes from the second
// column of the slot's text row, so a minimum of 10 with a step of 5 gives 25 at position 3. Text
// with too few rows throws instead of being read past its end.
float drivetrainValue(const SetupDataText& text, const setupslots::DrivetrainList& list, int position)
{
    const size_t row = static_cast<size_t>(setupslots::SlotRowMap[static_cast<size_t>(list.slot)]);
    if (static_cast<qsizetype>(row) >= text.size())
        throw RangeError("setup data text too short for slot");
    // As the float Minimum that places the list, so the value saved is the one the list shows.
    const int16_t lower = num::toInt16(num::readNumberF(text[row][1]));
    return static_cast<float>(lower + list.valueStep * position);
}

// Zero means the two sides may differ, any other value that they are alike; EncodeSetup() writes 0
// or 1 to match.
bool sidesMayDiffer(const SetupImage& image)
{
    requireSymmetryByte(image);
    return image.readByte(setupslots::SymmetryByteOffset) == 0;
}

void EncodeSetup(SetupImage& image, const SetupDataTable& table, const SetupDataText& text,
                 const DrivetrainPositions& drivetrain, bool asymmetricChecked, int16_t modIndex)
{
    // All writes go to a copy that replaces the image only at the end, so an exception leaves the
    // caller's image unchanged. Starting from the old image also carries over the bytes no slot
    // covers.
    SetupImage result = image;
    for (int s = 0; s <= setupslots::ChassisHalfLast; ++s)
        writeSlot(result, s, slotRow(table, s).Current);
    for (int s = setupslots::FirstRatioSlot; s <= setupslots::LastGearSetSlot; ++s)
        writeSlot(result, s, slotRow(table, s).Current);
    // These values come from the list positions the user chose; the table's Current is not
    // consulted for them.
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists)
        writeSlot(result, list.slot,
                  drivetrainValue(text, list, drivetrain.position[static_cast<size_t>(list.comboIndex)]));

    requireSymmetryByte(result);
    result.writeByte(setupslots::SymmetryByteOffset, asymmetricChecked ? 0 : 1);

    // Only a long image gets its wing fields written; in a short one those offsets are left alone.
    if (result.isLong()) {
        const bool wings = setupslots::modHasWingFields(modIndex);
        for (int s : {setupslots::FrontWingSlot, setupslots::RearWingSlot})
            result.writeFloat(offsetOf(s), wings ? slotRow(table, s).Current : NoWing);
    }
    image = std::move(result);
}

} // namespace tw
