// The 52 setup slots: where each lives in the file, which SetupDataTable row holds its value, and the
// groups of slots that the editor, the codec and the file commands treat together. Everything here is
// data; no other file re-derives these numbers.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace tw::setupslots {

constexpr int SlotCount = 52;

constexpr std::array<int16_t, SlotCount> makeSlotRowMap()
{
    std::array<int16_t, SlotCount> map{};
    for (int k = 0; k <= 15; ++k)
        map[35 + k] = static_cast<int16_t>(k);
    for (int k = 0; k <= 29; ++k)
        map[k] = static_cast<int16_t>(16 + k);
    map[51] = 46;
    map[30] = 47;
    map[31] = 48;
    map[32] = 49;
    map[33] = 51;
    map[34] = 52;
    return map;
}

constexpr std::array<int32_t, SlotCount> makeSlotOffsetTable()
{
    std::array<int32_t, SlotCount> offsets{};
    for (int s = 35; s <= 41; ++s)
        offsets[s] = 20 + 4 * (s - 35);
    for (int s = 42; s <= 50; ++s)
        offsets[s] = 56 + 4 * (s - 42);
    for (int s = 0; s <= 19; ++s)
        offsets[s] = 92 + 4 * s;
    for (int s = 20; s <= 29; ++s)
        offsets[s] = 204 + 4 * (s - 20);
    offsets[51] = 244;
    offsets[30] = 248;
    offsets[31] = 252;
    offsets[32] = 256;
    offsets[33] = 261;
    offsets[34] = 265;
    return offsets;
}

// Slot to SetupDataTable row.
inline constexpr std::array<int16_t, SlotCount> SlotRowMap = makeSlotRowMap();
// Slot to byte offset in a setup file (the same in both formats).
inline constexpr std::array<int32_t, SlotCount> SlotOffsetTable = makeSlotOffsetTable();

// A setup data file must hold every row that a slot maps to.
constexpr int RequiredDataRows = 53;

constexpr int SymmetryByteOffset = 260;
constexpr int FrontWingSlot = 33;
constexpr int RearWingSlot = 34;
constexpr int FirstRatioSlot = 35; // 35..41: gear ratios 1st..6th, differential
constexpr int LastRatioSlot = 41;
constexpr int RatioToIndexOffset = 7; // ratio slot + 7 = its gear-set index slot
constexpr int FirstGearSetSlot = 42;  // 42..47: gear-set indices of gears 1..6
constexpr int LastGearSetSlot = 47;
constexpr int DifferentialSlot = 48;
constexpr int CoastAngleSlot = 49;
constexpr int PowerAngleSlot = 50;
constexpr int ClutchesSlot = 51;
constexpr int GearTableRows = 90;

// Corner slots 0..23: slot = 4 x quantity + corner.
enum Corner { LF = 0, RF = 1, LR = 2, RR = 3 };
enum Quantity { TirePressure = 0, WheelRate, Bump, Rebound, Camber, BumpRubber };
constexpr int cornerSlot(Quantity q, Corner c)
{
    return 4 * q + c;
}
constexpr bool isCornerSlot(int s)
{
    return s >= 0 && s <= 23;
}
constexpr bool isWheelRateSlot(int s)
{
    return s >= 4 && s <= 7;
}
constexpr bool isRollBarSlot(int s)
{
    return s == 26 || s == 27;
}
constexpr bool isWingSlot(int s)
{
    return s == FrontWingSlot || s == RearWingSlot;
}
constexpr bool isGearSetSlot(int s)
{
    return s >= FirstGearSetSlot && s <= LastGearSetSlot;
}
// The other side of the same axle: pairs (0,1), (2,3) ... (22,23).
constexpr int LastPairedSlot = 23;
constexpr int twinSlot(int s)
{
    return (s % 2 != 0) ? s - 1 : s + 1;
}

// Stored in the file as 32-bit integers; every other slot is a 32-bit float.
constexpr bool isIntegerSlot(int s)
{
    return (s >= 8 && s <= 15) || s == 32 || (s >= 42 && s <= 48) || s == 51;
}

// Slots that have "<" and ">" buttons (CmdDec / CmdInc of the same index).
constexpr bool hasStepButtons(int s)
{
    return (s >= 0 && s <= 34) || isGearSetSlot(s);
}

// The drop-down lists: Combo1 index and the slot each sets.
struct DrivetrainList
{
    int comboIndex;
    int slot;
    int valueStep; // slot value = lo + valueStep x position
};
inline constexpr std::array<DrivetrainList, 4> DrivetrainLists{{
    {0, DifferentialSlot, 1},
    {1, PowerAngleSlot, 5},
    {2, CoastAngleSlot, 5},
    {3, ClutchesSlot, 1},
}};

// Chassis half: 0..32, plus the wings in mods whose files carry them. Drivetrain half: 35..51.
constexpr int ChassisHalfLast = 32;
constexpr int DrivetrainHalfFirst = 35;
constexpr int DrivetrainHalfLast = 51;

// Mods whose setup files carry wing values: 1969, 1969EX, 1971CA, SCX.
constexpr bool modHasWingFields(int modIndex)
{
    return modIndex == 3 || modIndex == 5 || modIndex == 7 || modIndex == 10;
}

} // namespace tw::setupslots
