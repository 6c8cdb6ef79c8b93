// The rows of the built-in engine data, one table per mod (EngineData<mod>.cpp). FillChassisConstants
// turns them into the flat ChassisConstants and BmepPoints tables; nothing else reads these rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tw::engine::data {

struct EngineRow
{
    int16_t entry;
    float displacement; // cubic inches
    float maxRpm;
    float gearCount;
    float rearWeightFraction;
};

// BMEP in psi = c0 + c1 rpm + c2 rpm^2 + c3 rpm^3.
struct Cubic
{
    float c0, c1, c2, c3;
};
struct CubicRow
{
    int16_t entry;
    Cubic coefficients;
};

struct BmepPoint
{
    float rpm;
    float bmep; // psi
};
using Points = std::array<BmepPoint, 18>;
struct PointRow
{
    int16_t entry;
    Points points;
};

struct ModEngineData
{
    std::span<const EngineRow> engines;
    std::span<const CubicRow> cubics;
    std::span<const PointRow> points;
};

ModEngineData engineData1967();
ModEngineData engineData1965();
ModEngineData engineData1966();
ModEngineData engineData1969();
ModEngineData engineDataGt();
ModEngineData engineData1969Ex();
ModEngineData engineData1967F2();
ModEngineData engineData1971Ca();
ModEngineData engineData1966Ca();
ModEngineData engineData1955();
ModEngineData engineDataScx();

} // namespace tw::engine::data
