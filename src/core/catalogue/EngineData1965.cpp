// Built-in engine data of the 1965 mod: displacement, maximum rpm, forward gears and rear weight share of
// every engine entry, and the BMEP curve of each (entries 0..19 are chassis positions, 20 and 21 the
// engines of the second and third formula).
#include "core/catalogue/EngineData.h"

namespace tw::engine::data {
namespace {

// clang-format off
// entry, displacement (cu in), maximum rpm, forward gears, rear weight fraction
constexpr EngineRow Engines[] = {
    {0, 91, 11200, 5, 0.595},
    {1, 91, 12400, 6, 0.605},
    {2, 91, 10400, 6, 0.6},
    {3, 91, 10400, 6, 0.6},
    {4, 91, 12700, 5, 0.605},
    {5, 91, 11200, 5, 0.61},
    {6, 91, 13500, 6, 0.58},
    {20, 72, 12000, 6, 0.64},
    {21, 72, 9000, 5, 0.64},
};

// entry, BMEP (psi) = c0 + c1 rpm + c2 rpm^2 + c3 rpm^3 as {c0, c1, c2, c3}
constexpr CubicRow Cubics[] = {
    {0, {77.30222, 0.02719984, -1.10932e-06, -6.08123e-11}},  // Climax FWMV V8
    {1, {73.3851, 0.02337295, -8.6285e-07, -4.281552e-11}},  // BRM P56 V8
    {2, {77.57156, 0.02924423, -1.277891e-06, -7.505708e-11}},  // Climax FWMV V8, early
    {3, {78.78362, 0.02970117, -1.297858e-06, -7.622985e-11}},  // Climax FWMV V8, early
    {4, {69.28918, 0.0213328, -7.612834e-07, -3.651649e-11}},  // Ferrari 1512 flat-12
    {5, {79.18764, 0.02786325, -1.136376e-06, -6.229553e-11}},  // Climax FWMV V8, 32 valves
    {6, {70.0506, 0.01990821, -6.557958e-07, -2.903683e-11}},  // Honda RA272E V12
    {20, {67.02079, 0.02210829, -8.453118e-07, -4.34433e-11}},  // 1.2-litre formula two
    {21, {64.76048, 0.02814847, -1.418129e-06, -9.603303e-11}},  // 1.2-litre formula three
};
// clang-format on

} // namespace

ModEngineData engineData1965()
{
    return {Engines, Cubics, {}};
}

} // namespace tw::engine::data
