/*
 * Works out ratios, road speeds and upshifts for the gears of one car. computeGearingSheet makes
 * two passes: the first fills each gear's own numbers, the second compares neighbouring gears,
 * because an upshift needs the overall ratio of the gear above. A vector of speed factors runs
 * parallel to the rows and links the passes. Missing ratios leave fields empty instead of failing
 * the sheet, while engine constants that cannot be found end it with EngineCurveError.
 */
#include "core/gearing/GearingSheet.h"

#include "core/catalogue/EngineTables.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/editing/ValueFormat.h"
#include "core/engine/SpeedBandsChart.h"
#include "core/engine/TorqueChart.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"

#include <algorithm>
#include <limits>

namespace tw::gearing {

namespace {

// Both the step of the upshift search and the rounding of the rpm after the shift.
constexpr int ShiftGridRpm = 10;

// Speeds are computed in mph and converted last, so rounding and limits are the same in both
// units.
double inUnits(double mph, bool metric)
{
    return metric ? mph * engine::KmPerMile : mph;
}

// A band end as the chart draws it: whole mph, halves to even, within what its 16-bit axis holds.
double bandEndMph(int16_t rpm, float k)
{
    // The product is kept in single precision before widening; a double product could round to a
    // different whole mph near a half.
    const float mph = rpm * k;
    return num::roundHalfEven(std::min(double(mph), double(std::numeric_limits<int16_t>::max())));
}

float peakTorqueRpm(engine::CurveTable curve)
{
    // max_element returns the first of equal peaks. The curve must have at least one row, as the
    // result is dereferenced.
    const auto peak = std::max_element(curve.begin(), curve.end(), [](const auto& a, const auto& b) {
        return a[engine::CurveTorque] < b[engine::CurveTorque];
    });
    return (*peak)[engine::CurveRpm];
}

struct Engine
{
    float maxRpm;
    float gearCount;
};

Engine engineOf(const SetupContent& setup)
{
    const int entry = catalogue::EngineEntry(setup.ChassisIndex, setup.FormulaIndex);
    // Turns the table lookup's RangeError into the one error type callers are told to expect.
    try {
        return {engine::chassisConstant(engine::MaxRpm, entry, setup.ModIndex),
                engine::chassisConstant(engine::GearCount, entry, setup.ModIndex)};
    } catch (const RangeError&) {
        throw engine::EngineCurveError();
    }
}

std::optional<float> differentialRatio(const SetupContent& setup)
{
    const std::optional<int> row = editing::differentialRow(setup.SetupData, setup.Drivetrain.position[0]);
    return row ? std::optional<float>(setup.GearData.ratio(*row)) : std::nullopt;
}

} // namespace

engine::CurveTable torqueChartCurve(const engine::EngineCurve& curve, float maxRpm)
{
    // Row 0 is skipped, so at most EngineCurveRows - 1 rows remain after it. The lower bound of 1
    // keeps the span from being empty, which peakTorqueRpm and torqueAt's back() depend on.
    const int rows = std::min(engine::torquePointCount(maxRpm), engine::EngineCurveRows - 1);
    return engine::CurveTable(curve).subspan(1, size_t(std::max(rows, 1)));
}

double torqueAt(engine::CurveTable curve, double rpm)
{
    // Finds the first row strictly above rpm, so an rpm exactly on a point has that point as its
    // lower neighbour.
    const auto above = std::upper_bound(curve.begin(), curve.end(), rpm,
                                        [](double value, const auto& row) { return value < row[engine::CurveRpm]; });
    if (above == curve.begin())
        return 0;
    // At or past the last point: only an exact hit still has torque.
    if (above == curve.end())
        return rpm == curve.back()[engine::CurveRpm] ? curve.back()[engine::CurveTorque] : 0;
    const auto& low = *(above - 1);
    const auto& high = *above;
    // Here low <= rpm < high, so the divisor is not zero. Between 200 rpm with torque 100 and 400
    // rpm with 140, 250 rpm gives t = 0.25 and torque 110.
    const double t = (rpm - low[engine::CurveRpm]) / (high[engine::CurveRpm] - low[engine::CurveRpm]);
    return low[engine::CurveTorque] + t * (high[engine::CurveTorque] - low[engine::CurveTorque]);
}

Upshift bestUpshift(engine::CurveTable curve, float maxRpm, float overall, float nextOverall)
{
    // Road speed is unchanged across a shift, so rpm falls with the overall ratio: from 10 to 8,
    // 9000 rpm becomes 7200. overall must not be zero.
    const auto afterShift = [&](int rpm) { return rpm * double(nextOverall) / overall; };
    const int first = num::toInt32(peakTorqueRpm(curve));
    int shiftAt = num::toInt32(maxRpm);
    for (int rpm = first; rpm <= maxRpm; rpm += ShiftGridRpm) {
        // Wheel pull is compared as torque times overall ratio; a tie already shifts. With ratios
        // 10 and 8, torque 200 against 240 stays (2000 to 1920), 190 against 240 shifts (1900 to
        // 1920).
        if (!(torqueAt(curve, rpm) * overall > torqueAt(curve, afterShift(rpm)) * nextOverall)) {
            shiftAt = rpm;
            break;
        }
    }
    return {shiftAt, ShiftGridRpm * num::toInt32(afterShift(shiftAt) / ShiftGridRpm)};
}

GearingSheet computeGearingSheet(const SetupContent& setup, bool metric)
{
    const int16_t mod = setup.ModIndex;
    const Engine engine = engineOf(setup);
    GearingSheet sheet;
    sheet.modName = catalogue::modName(mod);
    sheet.chassisName = catalogue::chassisName(mod, setup.ChassisIndex);
    sheet.formulaName = catalogue::formulas(mod).value(setup.FormulaIndex);
    sheet.maxRpm = engine.maxRpm;
    sheet.metric = metric;

    engine::EngineCurve curve{};
    // Without a curve the ratios and top speeds are still filled in; bands and upshifts stay
    // empty.
    const bool hasCurve = engine::ComputeEngineCurve(mod, setup.FormulaIndex, setup.ChassisIndex, curve);
    const engine::RpmBand band =
        hasCurve ? engine::ninetyPercentBand(curve, engine::CurveTorque, engine.maxRpm) : engine::RpmBand{};
    const float tireRadius = engine::TireRadius(mod, catalogue::EngineEntry(setup.ChassisIndex, setup.FormulaIndex));
    const std::optional<float> differential = differentialRatio(setup);

    // The mph per rpm of each gear that has both ratios.
    std::vector<std::optional<float>> speedFactors;
    // Stops at the first gear row that is not visible, so the sheet holds an unbroken run from
    // gear 1.
    for (int slot = setupslots::FirstGearSetSlot;
         slot <= setupslots::LastGearSetSlot && editing::gearRowVisible(engine.gearCount, slot); ++slot) {
        GearingRow row;
        row.gear = slot - setupslots::FirstGearSetSlot + 1;
        std::optional<float> k;
        if (const std::optional<int> set = editing::gearTableRow(slotRow(setup.SetupData, slot).Current)) {
            row.gearSet = setup.GearData.row(*set).RatioText;
            row.ratio = setup.GearData.ratio(*set);
        }
        // The comparisons with 0 also turn away NaN. overall and k are set together here, which
        // the second pass relies on.
        if (row.ratio && differential && *row.ratio > 0 && *differential > 0) {
            row.overall = *row.ratio * *differential;
            k = engine::SpeedFactor(*row.ratio, *differential, tireRadius);
            const float atMaxRpm = *k * engine.maxRpm;
            row.topSpeed = inUnits(atMaxRpm, metric);
            if (hasCurve)
                row.band =
                    SpeedRange{inUnits(bandEndMph(band.low, *k), metric), inUnits(bandEndMph(band.high, *k), metric)};
        }
        sheet.gears.push_back(row);
        // Pushed even when empty, to keep its index equal to the row's.
        speedFactors.push_back(k);
    }

    const engine::CurveTable torqueCurve = torqueChartCurve(curve, engine.maxRpm);
    // Written as g + 1 < size because size() - 1 would wrap around for an empty sheet. The top
    // gear has no next one and gets no upshift.
    for (size_t g = 0; hasCurve && g + 1 < sheet.gears.size(); ++g) {
        GearingRow& row = sheet.gears[g];
        const std::optional<float>& next = sheet.gears[g + 1].overall;
        if (!row.overall || !next)
            continue;
        const Upshift upshift = bestUpshift(torqueCurve, engine.maxRpm, *row.overall, *next);
        row.shiftAt = upshift.shiftAt;
        row.dropTo = upshift.dropTo;
        // The factor can be dereferenced because a row with an overall ratio has one.
        const float atShift = static_cast<float>(upshift.shiftAt) * *speedFactors[g];
        row.speedAtShift = inUnits(atShift, metric);
    }
    return sheet;
}

} // namespace tw::gearing
