// Fuel for a race: from the race length, the fuel a lap uses and the reserve, the level to load on the
// fuel slot's grid within its limits, and how far short one tank falls. The fuel window and
// `tunewright-cli fuel` print the same lines from fuelPlanLines.
#pragma once

#include "core/compare/ShownValues.h"
#include "core/document/SetupDocument.h"

#include <QString>
#include <QStringList>

namespace tw::engineer {

constexpr int FuelSlot = 30;

struct FuelRequest
{
    double laps = 0.0;
    double perLap = 0.0; // in the units shown: US gallons, or litres with the metric display
    double reserveLaps = 1.0;
};

// The laps of a race run for minutes: the lap under way when the time runs out is finished.
double lapsInMinutes(double minutes, double lapSeconds);

// What is wrong with a request, as the user reads it; empty when it can be planned.
QString fuelRequestProblem(const FuelRequest& request);

struct FuelPlan
{
    double lapsToRun = 0.0; // race laps and reserve
    double perLapGallons = 0.0;
    double neededGallons = 0.0;
    float level = 0.0f;     // the Fuel Level to load, in gallons
    double shortLaps = 0.0; // laps the loaded tank falls short of lapsToRun; 0 when it fits
    int stops = 0;          // stops for fuel that a race needs at that shortfall
};

// The plan for content's car, perLap read in the units of unitsIndex. Take a request without a problem.
FuelPlan planFuel(const SetupContent& content, const FuelRequest& request, int unitsIndex);

// "Laps to run: ...", "Fuel needed: ...", "Fuel to load: ..." and, when one tank is not enough,
// "1.6 laps short: one stop needed".
QStringList fuelPlanLines(const SetupContent& content, const FuelPlan& plan, const compare::ShowOptions& options);

// content with the plan's level as its Fuel Level.
SetupContent withFuelLevel(const SetupContent& content, float level);

} // namespace tw::engineer
