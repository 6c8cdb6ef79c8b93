// Built-in engine data of the 1967 mod: displacement, maximum rpm, forward gears and rear weight share of
// every engine entry, and the BMEP curve of each (entries 0..19 are chassis positions, 20 and 21 the
// engines of the second and third formula).
#include "core/catalogue/EngineData.h"

namespace tw::engine::data {
namespace {

// clang-format off
// entry, displacement (cu in), maximum rpm, forward gears, rear weight fraction
constexpr EngineRow Engines[] = {
    {0, 183, 8700, 5, 0.6},
    {1, 183, 11200, 6, 0.64},
    {2, 183, 10000, 5, 0.6},
    {3, 183, 10400, 5, 0.61},
    {4, 183, 10900, 5, 0.61},
    {5, 183, 9400, 5, 0.62},
    {6, 183, 11500, 5, 0.64},
    {20, 153, 8200, 5, 0.64},
    {21, 122, 6200, 4, 0.64},
};

// entry, BMEP (psi) = c0 + c1 rpm + c2 rpm^2 + c3 rpm^3 as {c0, c1, c2, c3}
constexpr CubicRow Cubics[] = {
    {0, {30, 0.0599, -4.99e-06, -8.43e-15}},  // Repco 740 V8
    {1, {99.84, -0.043209396, 1.17415e-05, -6.59098e-10}},  // BRM P75 H16
    {2, {75, 0.019842517, 1.002e-06, -2.06652e-10}},  // Maserati Tipo 10 V12
    {3, {75, 0.005159607, 3.98244e-06, -3.4484e-10}},  // Weslake 58 V12
    {4, {73, 0.015385154, 9.05915e-07, -1.42033e-10}},  // Ferrari Tipo 242 V12
    {5, {78, 0.0121547, 4.382e-06, -4.763e-10}},  // Cosworth DFV
    {6, {86.32, -0.01792, 6.583e-06, -3.857e-10}},  // Honda RA273E V12
    {20, {83, 0.04134399, -2.24675e-06, -1.95235e-10}},  // 2.5-litre formula two
    {21, {88, 0.04537647, -3.10673e-06, -5.02432e-10}},  // 2-litre formula three
};
// clang-format on

} // namespace

ModEngineData engineData1967()
{
    return {Engines, Cubics, {}};
}

} // namespace tw::engine::data
