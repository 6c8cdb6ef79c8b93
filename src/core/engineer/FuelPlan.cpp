/*
 * Works out how much fuel to load for a race and puts the result into words. A request is to pass
 * fuelRequestProblem first, because planFuel divides by the fuel per lap. planFuel turns that
 * figure into gallons, rounds the need up to the fuel slot's grid and counts stops when the tank
 * is too small. fuelPlanLines converts back to the units shown.
 */
#include "core/engineer/FuelPlan.h"

#include "core/editing/DisplayTables.h"
#include "core/editing/ValueFormat.h"

#include <cmath>

namespace tw::engineer {
namespace {

// A need that lies this close above a whole number of steps is taken as on it, so the rounding noise of
// a litre figure (2.0000001 gallons a lap) never asks for one step more.
constexpr double StepTolerance = 1e-4;

QString fuelUnit(int unitsIndex)
{
    return unitsIndex != 0 ? QStringLiteral("ltrs") : QStringLiteral("gals");
}

QString stopsText(int stops)
{
    return stops == 1 ? QStringLiteral("one stop") : QStringLiteral("%1 stops").arg(stops);
}

} // namespace

double lapsInMinutes(double minutes, double lapSeconds)
{
    // 30 minutes at 95 seconds a lap give 18.9, so 19 laps; 60 minutes at 90 seconds give exactly
    // 40 and stay 40. lapSeconds must be above zero.
    return std::ceil(minutes * 60.0 / lapSeconds - StepTolerance);
}

QString fuelRequestProblem(const FuelRequest& request)
{
    // Written as a negated comparison so that a NaN is refused too.
    if (!(request.laps > 0.0))
        return QStringLiteral("The race needs at least one lap.");
    if (!(request.perLap > 0.0))
        return QStringLiteral("The fuel per lap must be above zero.");
    if (!(request.reserveLaps >= 0.0))
        return QStringLiteral("The reserve cannot be below zero laps.");
    return {};
}

FuelPlan planFuel(const SetupContent& content, const FuelRequest& request, int unitsIndex)
{
    const SetupDataRow& row = slotRow(content.SetupData, FuelSlot);
    FuelPlan plan;
    plan.lapsToRun = request.laps + request.reserveLaps;
    plan.perLapGallons = request.perLap / editing::unitFactor(FuelSlot, unitsIndex);
    plan.neededGallons = plan.lapsToRun * plan.perLapGallons;
    // With a minimum of 1, a step of 0.5 and a need of 10.2 gallons this is 18.4, rounded up to 19
    // steps: 10.5 gallons. A need below the minimum gives a negative count, which the next line
    // raises to 0.
    const double steps = std::ceil((plan.neededGallons - row.Minimum) / row.Step - StepTolerance);
    const float level = row.Minimum + static_cast<float>(std::max(0.0, steps)) * row.Step;
    plan.level = std::min(level, row.Maximum);
    // Tests the level before it was cut to the maximum, since plan.level can no longer show that
    // the tank is too small.
    if (level > row.Maximum) {
        const double tankLaps = row.Maximum / plan.perLapGallons;
        plan.shortLaps = plan.lapsToRun - tankLaps;
        // The load at the start is no stop: 50 gallons from a tank of 20 take three loads, so two
        // stops.
        plan.stops = static_cast<int>(std::ceil(plan.neededGallons / row.Maximum - StepTolerance)) - 1;
    }
    return plan;
}

QStringList fuelPlanLines(const SetupContent& content, const FuelPlan& plan, const compare::ShowOptions& options)
{
    const QLocale& l = options.locale;
    const double factor = editing::unitFactor(FuelSlot, options.unitsIndex);
    const QString unit = fuelUnit(options.unitsIndex);
    const SetupContent loaded = withFuelLevel(content, plan.level);
    const QString level =
        editing::valueLabelText(loaded.SetupData, FuelSlot, options.unitsIndex, options.fineDisplayIndex, l);
    QStringList lines{
        QStringLiteral("Laps to run: %1").arg(l.toString(plan.lapsToRun, 'f', 1)),
        QStringLiteral("Fuel needed: %1 %2").arg(l.toString(plan.neededGallons * factor, 'f', 1), unit),
        QStringLiteral("Fuel to load: %1 %2").arg(level, unit),
        QStringLiteral("One load lasts: %1 laps").arg(l.toString(plan.level / plan.perLapGallons, 'f', 1)),
    };
    if (plan.stops > 0)
        lines << QStringLiteral("%1 laps short: %2 needed")
                     .arg(l.toString(plan.shortLaps, 'f', 1), stopsText(plan.stops));
    return lines;
}

SetupContent withFuelLevel(const SetupContent& content, float level)
{
    SetupContent changed = content;
    slotRow(changed.SetupData, FuelSlot).Current = level;
    return changed;
}

} // namespace tw::engineer
