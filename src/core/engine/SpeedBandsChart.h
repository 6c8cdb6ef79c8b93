// The speed bands chart: per forward gear the road speeds over which the engine gives at least 90% of
// its peak torque (blue bar) and power (green bar), a red mark at the speed at maximum rpm, and the red
// top-speed line. planSpeedBandsChart computes everything drawn from plain inputs; the window's painter
// only draws the plan.
#pragma once

#include "core/engine/EngineCurve.h"
#include "core/engine/PlotXy.h"

#include <QLineF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tw::engine {

constexpr double KmPerMile = 1.609344;

struct RpmBand
{
    int16_t low = 0;
    int16_t high = 0;
};
// The rpm range around the column's peak (searched below maxRpm + 1000) that stays at 90% of it; a row at
// exactly 90% counts below the peak, not above it; the upper end is capped at maxRpm.
RpmBand ninetyPercentBand(const EngineCurve& curve, int column, float maxRpm);

float TireRadius(int16_t mod, int engineEntry);
// Miles per hour per engine rpm in a gear, single precision.
float SpeedFactor(float gearRatio, float differentialRatio, float tireRadius);
// Approximate top speed in mph of a chassis on a level track.
int TopSpeedTable(int mod, int chassis);

struct SpeedAxis
{
    int xMax; // mph or km/h
    int16_t divisions;
    QString caption;
};
SpeedAxis speedAxis(int16_t mod, bool metric);
// The axis grown, when the fastest speed drawn passes its end, to the next multiple of its label step that
// holds that speed, but no further than a 16-bit speed in mph reaches; an axis that holds it is kept.
SpeedAxis fittedSpeedAxis(const SpeedAxis& axis, double fastestMph, bool metric);
// The axis with a label step large enough that labels of the given width, gap pixels apart, fit over
// pixels; it still ends at a multiple of its step that holds its end. The axis as it is when its labels fit.
SpeedAxis spacedSpeedAxis(const SpeedAxis& axis, double pixels, double gap, const TextWidth& labelWidth);

inline const QString SpeedChartToolTip = QStringLiteral("Torque in blue, Horsepower in green. Max RPM in red");

struct SpeedChartInput
{
    int16_t mod = 0;
    int16_t chassis = 0;
    int16_t formula = 0;
    bool metric = false;
    // RatioValue of each gear's gear set and of the differential; nullopt for a row outside the gear table.
    std::array<std::optional<float>, 6> gearRatios;
    std::optional<float> differentialRatio;
    ChartScale scale;
    // The width of a label as the picture prints it. When given, the labels' step grows (2, 5, 10 ... times)
    // until no two labels touch at the picture's width; without it the step stays.
    TextWidth labelWidth;
};

struct GearBars
{
    int gear; // 1..6
    QLineF torque;
    QLineF power;
    std::optional<QLineF> maxRpmMark;
    // The same in road speed (mph), not cut at the axis's end: what a screen reader says of the gear.
    double torqueLowMph = 0, torqueHighMph = 0, powerLowMph = 0, powerHighMph = 0, maxRpmMph = 0;
};
// Where a plan puts road speeds and gear rows on the picture.
struct SpeedChartMapping
{
    double left = 0; // x of 0 mph
    double pixelsPerMph = 0;
    double axisMph = 0; // the axis maximum in mph
    double top = 0;     // y of gear 1's torque bar
    double rowSpacing = 0;
    int gearRows = 0; // rows of the car's forward gears, from the top
    bool metric = false;
};
struct SpeedChartPlan
{
    SpeedAxis axis;
    std::vector<GearBars> gears;
    QLineF topSpeedLine;
    SpeedChartMapping mapping;
};
// Pure: the chart for a picture of width x height pixels and the curve of the car's engine.
SpeedChartPlan planSpeedBandsChart(const SpeedChartInput& input, const EngineCurve& curve, int width, int height);

// The chart in words, in the chart's units: each gear's torque and power bands and its speed at maximum rpm.
QString describeSpeedBands(const SpeedChartPlan& plan, bool metric);

} // namespace tw::engine
