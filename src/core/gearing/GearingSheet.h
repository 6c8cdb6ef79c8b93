// The gearing sheet: for each forward gear of the car, the numbers behind the speed bands chart: its
// ratios, the road speed at maximum rpm and over the 90% torque band (computed exactly as the chart
// computes them), and the upshift that keeps the driving force highest. computeGearingSheet reads a setup
// document and returns plain values; GearingSheetText turns them into texts.
#pragma once

#include "core/document/SetupDocument.h"
#include "core/engine/EngineCurve.h"
#include "core/engine/PlotXy.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::gearing {

struct SpeedRange
{
    double from = 0;
    double to = 0;
};

// One gear's row. A value is missing where it cannot be computed: a gear set or differential outside the
// gear table, a ratio that reads as no number, the top gear's upshift.
struct GearingRow
{
    int gear = 0;    // 1..6
    QString gearSet; // RatioText of the gear set, "12/35"
    std::optional<float> ratio;
    std::optional<float> overall; // gear ratio x differential ratio, single precision
    // Road speeds in the sheet's units.
    std::optional<double> topSpeed; // at MaxRpm
    std::optional<SpeedRange> band; // the 90% torque band
    std::optional<int> shiftAt;     // rpm
    std::optional<int> dropTo;      // rpm in the next gear after that upshift
    std::optional<double> speedAtShift;
};

struct GearingSheet
{
    QString modName;
    QString chassisName;
    QString formulaName;
    float maxRpm = 0;
    bool metric = false;           // speeds in km/h, else mph
    std::vector<GearingRow> gears; // one per gear row the main window shows
};

// The sheet of the document's car and gearing. EngineCurveError for indices the engine tables lack.
GearingSheet computeGearingSheet(const SetupContent& setup, bool metric);

// The upshifts read the torque of the curve the torque chart draws: its rows 1..torquePointCount, from
// 200 rpm to just past MaxRpm. The rows beyond are the point engines' last cubic extrapolated, often far
// above any real torque.
engine::CurveTable torqueChartCurve(const engine::EngineCurve& curve, float maxRpm);

// Torque at any rpm of a curve whose rows rise in rpm, joined linearly between its points; none below its
// first point or above its last.
double torqueAt(engine::CurveTable curve, double rpm);

struct Upshift
{
    int shiftAt; // rpm
    int dropTo;  // rpm, to the nearest 10
};
// The lowest rpm on a 10 rpm grid from the curve's peak torque (its first point with the highest) up to
// maxRpm at which the next gear pulls at least as hard as this one (torque x overall ratio); maxRpm when
// this gear pulls harder all the way.
Upshift bestUpshift(engine::CurveTable curve, float maxRpm, float overall, float nextOverall);

} // namespace tw::gearing
