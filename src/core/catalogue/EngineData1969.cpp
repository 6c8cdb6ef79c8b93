// Built-in engine data of the 1969 mod: displacement, maximum rpm, forward gears and rear weight share of
// every engine entry, and the BMEP curve of each (entries 0..19 are chassis positions, 20 and 21 the
// engines of the second and third formula).
#include "core/catalogue/EngineData.h"

namespace tw::engine::data {
namespace {

// clang-format off
// entry, displacement (cu in), maximum rpm, forward gears, rear weight fraction
constexpr EngineRow Engines[] = {
    {0, 183, 10300, 5, 0.64},
    {1, 183, 11200, 5, 0.63},
    {2, 183, 10300, 5, 0.64},
    {3, 183, 10300, 5, 0.64},
    {4, 183, 11500, 5, 0.63},
    {5, 183, 10300, 5, 0.64},
    {6, 183, 10300, 5, 0.64},
    {20, 133, 10300, 5, 0.64},
    {21, 93, 8800, 4, 0.64},
};

// entry, BMEP (psi) = c0 + c1 rpm + c2 rpm^2 + c3 rpm^3 as {c0, c1, c2, c3}
constexpr Cubic CosworthDFV = {85.3848, 0.03218979, -1.406604e-06, -8.261705e-11};
constexpr CubicRow Cubics[] = {
    {0, CosworthDFV},
    {1, {78.75492, 0.02771099, -1.130167e-06, -6.195511e-11}},  // BRM P142 V12
    {2, CosworthDFV},
    {3, CosworthDFV},
    {4, {76.96503, 0.02585024, -1.006356e-06, -5.266023e-11}},  // Ferrari Tipo 255C V12
    {5, CosworthDFV},
    {6, CosworthDFV},
    {20, {80.16579, 0.03022224, -1.320628e-06, -7.756722e-11}},  // 2.2-litre formula two
    {21, {76.10102, 0.03347148, -1.706378e-06, -1.169284e-10}},  // 1.5-litre formula three
};
// clang-format on

} // namespace

ModEngineData engineData1969()
{
    return {Engines, Cubics, {}};
}

} // namespace tw::engine::data
