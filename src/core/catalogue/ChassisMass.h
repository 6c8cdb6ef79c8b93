// The mass of every car of every mod, ready to race: with its driver, oil and water, and no fuel; and the
// density of the fuel it burns. The chassis numbers and the fuel plan read these; the figures per mod and
// the basis of each are in ChassisMass.cpp.
#pragma once

#include <cstdint>

namespace tw::catalogue {

// Racing petrol, kg per litre (petrol lies between about 0.72 and 0.76).
constexpr double FuelDensityKgPerLitre = 0.74;
constexpr double LitresPerGallon = 3.785411784; // US gallon
constexpr double PoundsPerKilogram = 2.20462262;
// The same density in the file's units.
constexpr double FuelDensityLbPerGallon = FuelDensityKgPerLitre * LitresPerGallon * PoundsPerKilogram;

// The driver counted in every car's mass: a racing driver of the time in overalls and helmet.
constexpr double DriverKg = 70.0;

// Kilograms with driver and no fuel of chassis 0..ChassisCount-1 of mod. The second and third formulas
// run the same chassis with a smaller engine and count as the same car. RangeError for an index outside
// the mod's chassis.
double carMassKg(int mod, int chassis);
inline double carMassLb(int mod, int chassis)
{
    return carMassKg(mod, chassis) * PoundsPerKilogram;
}

// Single-seaters of a formula (as against the sports cars of GT, SCX and the Can-Am mods).
bool isSingleSeaterMod(int mod);

} // namespace tw::catalogue
