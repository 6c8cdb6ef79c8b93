// The built-in engine and chassis constants of every car of every mod, filled once and then only read:
// ChassisConstants (BMEP cubic, displacement, maximum rpm, gear count, rear weight share per mod and
// engine entry) and the BmepPoints tables of the mods whose engines are given as points.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tw::engine {

constexpr int ModCount = 11;
constexpr int EngineEntryCount = 22; // 0..19 chassis positions, 20 and 21 the second and third formula
constexpr int QuantityCount = 8;
constexpr int BmepPointCount = 18;

enum Quantity : int {
    BmepC0 = 0,
    BmepC1,
    BmepC2,
    BmepC3,
    Displacement, // cubic inches
    MaxRpm,
    GearCount,
    RearWeightFraction
};

// Flat table of 1936 floats, index m + 11 e + 242 q; cells no mod fills hold 0.
class ChassisConstantsTable
{
public:
    static constexpr int Size = ModCount * EngineEntryCount * QuantityCount;
    // RangeError when an index lies outside its table.
    float at(int quantity, int entry, int mod) const;
    void set(int quantity, int entry, int mod, float value);
    const std::array<float, Size>& values() const { return m_values; }

private:
    static int index(int quantity, int entry, int mod);
    std::array<float, Size> m_values{};
};

// One mod's engine points: flat table of 792 floats, index e + 22 i + 396 j; j 0 the rpm, 1 the BMEP.
class BmepPointsTable
{
public:
    static constexpr int Size = EngineEntryCount * BmepPointCount * 2;
    float rpm(int point, int entry) const { return at(0, point, entry); }
    float bmep(int point, int entry) const { return at(1, point, entry); }
    float at(int j, int point, int entry) const;
    void set(int j, int point, int entry, float value);
    const std::array<float, Size>& values() const { return m_values; }

private:
    static int index(int j, int point, int entry);
    std::array<float, Size> m_values{};
};

struct EngineTables
{
    ChassisConstantsTable ChassisConstants;
    // Present for 1966, GT, 1967F2, 1971CA, 1966CA, 1955 and SCX.
    std::array<std::optional<BmepPointsTable>, ModCount> BmepPoints;
};

EngineTables FillChassisConstants();
// The program's tables, filled on first use.
const EngineTables& engineTables();

// A single cell of the program's ChassisConstants; RangeError outside the table.
inline float chassisConstant(Quantity quantity, int entry, int mod)
{
    return engineTables().ChassisConstants.at(quantity, entry, mod);
}

} // namespace tw::engine
