// Built-in engine data of the 1969EX mod: displacement, maximum rpm, forward gears and rear weight share of
// every engine entry, and the BMEP curve of each (entries 0..19 are chassis positions, 20 and 21 the
// engines of the second and third formula).
#include "core/catalogue/EngineData.h"

namespace tw::engine::data {
namespace {

// clang-format off
// entry, displacement (cu in), maximum rpm, forward gears, rear weight fraction
constexpr EngineRow Engines[] = {
    {0, 183, 10300, 5, 0.64},
    {1, 183, 11000, 5, 0.63},
    {2, 174, 10300, 5, 0.61},
    {3, 183, 10300, 5, 0.64},
    {4, 183, 11500, 5, 0.63},
    {5, 183, 10300, 5, 0.64},
    {6, 183, 10300, 5, 0.64},
    {7, 183, 9400, 5, 0.61},
    {8, 174, 10300, 5, 0.61},
    {9, 183, 10300, 5, 0.64},
    {10, 183, 8700, 5, 0.6},
    {11, 183, 8700, 5, 0.6},
    {12, 183, 10000, 5, 0.6},
    {13, 167.9, 7200, 5, 0.6},
    {14, 174, 10300, 5, 0.61},
    {20, 133, 10300, 5, 0.62},
    {21, 93, 8800, 4, 0.62},
};

// entry, BMEP (psi) = c0 + c1 rpm + c2 rpm^2 + c3 rpm^3 as {c0, c1, c2, c3}
constexpr Cubic CosworthDFV = {85.3848, 0.03218979, -1.406604e-06, -8.261705e-11};
constexpr Cubic CosworthDFVShortStroke28 = {83.46234, 0.03146503, -1.374934e-06, -8.075691e-11};
constexpr CubicRow Cubics[] = {
    {0, CosworthDFV},
    {1, {76.8798, 0.02705121, -1.103258e-06, -6.047999e-11}},  // BRM P101/P142 V12
    {2, CosworthDFVShortStroke28},
    {3, CosworthDFV},
    {4, {76.96503, 0.02585024, -1.006356e-06, -5.266023e-11}},  // Ferrari Tipo 255C V12
    {5, CosworthDFV},
    {6, CosworthDFV},
    {7, {78, 0.0121547, 4.382e-06, -4.763e-10}},  // Cosworth DFV, 1967
    {8, CosworthDFVShortStroke28},
    {9, CosworthDFV},
    {10, {76.29383, 0.0352341, -1.886048e-06, -1.357022e-10}},  // Repco 620 V8
    {11, {30, 0.0599, -4.99e-06, -8.43e-15}},  // Repco 740 V8
    {12, {75, 0.019842517, 1.002e-06, -2.06652e-10}},  // Maserati Tipo 10 V12
    {13, {80.47285, 0.04372242, -2.753436e-06, -2.330719e-10}},  // Climax FPF 2.75 S4
    {14, CosworthDFVShortStroke28},
    {20, {80.16579, 0.03022224, -1.320628e-06, -7.756722e-11}},  // 2.2-litre formula two
    {21, {76.10102, 0.03347148, -1.706378e-06, -1.169284e-10}},  // 1.5-litre formula three
};
// clang-format on

} // namespace

ModEngineData engineData1969Ex()
{
    return {Engines, Cubics, {}};
}

} // namespace tw::engine::data
