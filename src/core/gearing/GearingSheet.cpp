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

constexpr int ShiftGridRpm = 10;

double inUnits(double mph, bool metric)
{
    return metric ? mph * charts::KmPerMile : mph;
}

// A band end as the chart draws it: whole mph, halves to even, within what its 16-bit axis holds.
double bandEndMph(int16_t rpm, float k)
{
    const float mph = rpm * k;
    return num::roundHalfEven(std::min(double(mph), double(std::numeric_limits<int16_t>::max())));
}

float peakTorqueRpm(charts::CurveTable curve)
{
    const auto peak = std::max_element(curve.begin(), curve.end(), [](const auto& a, const auto& b) {
        return a[charts::CurveTorque] < b[charts::CurveTorque];
    });
    return (*peak)[charts::CurveRpm];
}

struct Engine
{
    float maxRpm;
    float gearCount;
};

Engine engineOf(const SetupContent& setup)
{
    const int entry = catalogue::EngineEntry(setup.ChassisIndex, setup.FormulaIndex);
    try {
        return {charts::chassisConstant(charts::MaxRpm, entry, setup.ModIndex),
                charts::chassisConstant(charts::GearCount, entry, setup.ModIndex)};
    } catch (const RangeError&) {
        throw charts::EngineCurveError();
    }
}

std::optional<float> differentialRatio(const SetupContent& setup)
{
    const std::optional<int> row = editor::differentialRow(setup.SetupData, setup.Drivetrain.position[0]);
    return row ? std::optional<float>(setup.GearData.ratio(*row)) : std::nullopt;
}

} // namespace

charts::CurveTable torqueChartCurve(const charts::EngineCurve& curve, float maxRpm)
{
    const int rows = std::min(charts::torquePointCount(maxRpm), charts::EngineCurveRows - 1);
    return charts::CurveTable(curve).subspan(1, size_t(std::max(rows, 1)));
}

double torqueAt(charts::CurveTable curve, double rpm)
{
    const auto above = std::upper_bound(curve.begin(), curve.end(), rpm,
                                        [](double value, const auto& row) { return value < row[charts::CurveRpm]; });
    if (above == curve.begin())
        return 0;
    if (above == curve.end())
        return rpm == curve.back()[charts::CurveRpm] ? curve.back()[charts::CurveTorque] : 0;
    const auto& low = *(above - 1);
    const auto& high = *above;
    const double t = (rpm - low[charts::CurveRpm]) / (high[charts::CurveRpm] - low[charts::CurveRpm]);
    return low[charts::CurveTorque] + t * (high[charts::CurveTorque] - low[charts::CurveTorque]);
}

Upshift bestUpshift(charts::CurveTable curve, float maxRpm, float overall, float nextOverall)
{
    const auto afterShift = [&](int rpm) { return rpm * double(nextOverall) / overall; };
    const int first = num::toInt32(peakTorqueRpm(curve));
    int shiftAt = num::toInt32(maxRpm);
    for (int rpm = first; rpm <= maxRpm; rpm += ShiftGridRpm) {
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

    charts::EngineCurve curve{};
    const bool hasCurve = charts::ComputeEngineCurve(mod, setup.FormulaIndex, setup.ChassisIndex, curve);
    const charts::RpmBand band =
        hasCurve ? charts::ninetyPercentBand(curve, charts::CurveTorque, engine.maxRpm) : charts::RpmBand{};
    const float tireRadius = charts::TireRadius(mod, catalogue::EngineEntry(setup.ChassisIndex, setup.FormulaIndex));
    const std::optional<float> differential = differentialRatio(setup);

    // The mph per rpm of each gear that has both ratios.
    std::vector<std::optional<float>> speedFactors;
    for (int slot = setupslots::FirstGearSetSlot;
         slot <= setupslots::LastGearSetSlot && editor::gearRowVisible(engine.gearCount, slot); ++slot) {
        GearingRow row;
        row.gear = slot - setupslots::FirstGearSetSlot + 1;
        std::optional<float> k;
        if (const std::optional<int> set = editor::gearTableRow(slotRow(setup.SetupData, slot).Current)) {
            row.gearSet = setup.GearData.row(*set).RatioText;
            row.ratio = setup.GearData.ratio(*set);
        }
        if (row.ratio && differential && *row.ratio > 0 && *differential > 0) {
            row.overall = *row.ratio * *differential;
            k = charts::SpeedFactor(*row.ratio, *differential, tireRadius);
            const float atMaxRpm = *k * engine.maxRpm;
            row.topSpeed = inUnits(atMaxRpm, metric);
            if (hasCurve)
                row.band =
                    SpeedRange{inUnits(bandEndMph(band.low, *k), metric), inUnits(bandEndMph(band.high, *k), metric)};
        }
        sheet.gears.push_back(row);
        speedFactors.push_back(k);
    }

    const charts::CurveTable torqueCurve = torqueChartCurve(curve, engine.maxRpm);
    for (size_t g = 0; hasCurve && g + 1 < sheet.gears.size(); ++g) {
        GearingRow& row = sheet.gears[g];
        const std::optional<float>& next = sheet.gears[g + 1].overall;
        if (!row.overall || !next)
            continue;
        const Upshift upshift = bestUpshift(torqueCurve, engine.maxRpm, *row.overall, *next);
        row.shiftAt = upshift.shiftAt;
        row.dropTo = upshift.dropTo;
        const float atShift = static_cast<float>(upshift.shiftAt) * *speedFactors[g];
        row.speedAtShift = inUnits(atShift, metric);
    }
    return sheet;
}

} // namespace tw::gearing
