// Moves setup values between the image of a setup file and the Current column of the SetupDataTable.
// Decode reads every slot (integers become floats), corrects gear-set indices that do not match their
// ratios, and reports the state the Asymmetric Adjust box must take; encode writes every slot, the
// drivetrain values from the drop-down positions, the symmetry byte and the wings back.
//
// Decode writes the table as it goes and may raise RangeError midway (an image too short for a field, a
// gear-set index outside 0..89); commands that must survive that pass a copy of the table and commit it
// afterwards. Encode changes the image only when it succeeds as a whole.
#pragma once

#include "core/setup/SetupImage.h"
#include "core/setup/SetupTables.h"

#include <array>
#include <cstdint>

namespace tw {

struct DecodeResult
{
    bool asymmetricChecked = false; // the symmetry byte was 0: sides may differ
};

// The selected positions of the drivetrain drop-downs, indexed like Combo1 (0 differential, 1 power
// angle, 2 coast angle, 3 clutches); -1 = no selection.
struct DrivetrainPositions
{
    std::array<int, 4> position{-1, -1, -1, -1};
};

// The value of a slot's field as decode reads it: integer slots converted to float, the others the
// float's bits. RangeError when the field lies outside the image.
float readSlotValue(const SetupImage& image, int slot);

// Whether a file's gear ratio is the ratio of the gear set its index names, as decode tells: the ratio
// rounded to 3 decimals equals the set's RatioValue. RangeError for a set outside the gear table.
bool ratioMatchesGearSet(float ratio, const GearDataTable& gears, int gearSet);

DecodeResult decodeIntoTable(const SetupImage& image, SetupDataTable& table, const GearDataTable& gears,
                             int16_t modIndex);

void EncodeSetup(SetupImage& image, const SetupDataTable& table, const SetupDataText& text,
                 const DrivetrainPositions& drivetrain, bool asymmetricChecked, int16_t modIndex);

// The image's symmetry byte: 0 means the sides may differ (Asymmetric Adjust). SetupFileError when the
// image is too short to hold it.
bool sidesMayDiffer(const SetupImage& image);

// The value of a slot that a drop-down position stands for: lower limit (text field 2 of the slot's row,
// as a 16-bit integer) + step x position.
float drivetrainValue(const SetupDataText& text, const setupslots::DrivetrainList& list, int position);

} // namespace tw
