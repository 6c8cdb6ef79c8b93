// Values an import brings from another car's file: each must lie within the current car's limits, or a
// Save would write a setup the simulator and validate refuse.
#pragma once

#include "core/setup/SetupTables.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tw::fileops {

struct LimitedValue
{
    int slot;
    float imported;
    float kept; // the nearest value of its step grid within the limits
};

// Brings every stepped value of the imported half (the chassis: slots 0..32 and the wings of mods that
// have them; the drivetrain: the gear sets) into the limits of mod's table. Returns those it changed.
std::vector<LimitedValue> bringIntoLimits(SetupDataTable& table, int16_t mod, bool chassis);

// One message naming each changed value: "Fuel Level 70 -> 40".
QString limitedValuesMessage(const std::vector<LimitedValue>& limited);

} // namespace tw::fileops
