/*
 * Plans the speed bands chart by turning rpm ranges into road speeds and those into pixels.
 * planSpeedBandsChart finds the 90% bands of torque and power, gets a mph-per-rpm factor for each
 * gear, and sizes the axis to the fastest result before it places a bar. The axis is first grown
 * to hold the speeds, then its labels are thinned out, and only then is the pixel scale taken from
 * it. Speeds stay in mph throughout; metric changes the axis and the pixel scale, and
 * describeSpeedBands converts when it writes its text.
 */
#include "core/engine/SpeedBandsChart.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tw::engine {

namespace {

struct TopSpeeds
{
    // Pairs of chassis position and mph; a chassis not listed gets the value in other.
    std::vector<std::pair<int, int>> byChassis;
    int other;
};
// Indexed by ModIndex.
const std::array<TopSpeeds, ModCount>& topSpeeds()
{
    // Row order is the mod index, so rows must not be moved. The array accepts fewer rows than
    // ModCount, and a mod left without one would read 0 mph.
    static const std::array<TopSpeeds, ModCount> table = {{
        {{{0, 197}, {2, 193}, {3, 203}, {4, 198}, {6, 202}}, 200},
        {{{0, 171}, {2, 166}, {3, 167}, {5, 169}, {6, 168}}, 170},
        {{{0, 181},
          {1, 170},
          {2, 172},
          {3, 172},
          {5, 177},
          {7, 182},
          {8, 168},
          {9, 189},
          {10, 174},
          {13, 169},
          {14, 172},
          {15, 178}},
         184},
        {{{1, 190}, {2, 188}, {3, 192}, {5, 192}, {6, 190}}, 189},
        {{{0, 208}, {2, 202}, {3, 204}, {4, 194}, {5, 215}, {7, 196}, {8, 172}}, 206},
        {{{1, 191},
          {3, 194},
          {5, 194},
          {6, 191},
          {7, 192},
          {8, 186},
          {9, 189},
          {10, 179},
          {11, 187},
          {12, 188},
          {13, 163},
          {14, 194}},
         190},
        {{{4, 160}, {9, 150}}, 165},
        {{{2, 219}, {3, 212}, {4, 213}, {5, 215}, {6, 209}, {7, 216}}, 211},
        {{{0, 202}, {2, 207}, {3, 214}, {4, 213}, {5, 214}, {6, 196}, {7, 209}, {8, 215}}, 190},
        {{{1, 156}, {2, 157}, {3, 161}, {5, 164}, {6, 160}, {7, 170}, {8, 161}}, 162},
        {{{0, 210}, {2, 197}, {3, 201}, {4, 200}, {5, 215}, {7, 198}, {8, 175}, {9, 172}}, 204},
    }};
    return table;
}

// Puts bar ends and mark ends on whole pixels.
int16_t nearestX(double x)
{
    return num::toInt16(x);
}

} // namespace

RpmBand ninetyPercentBand(const EngineCurve& curve, int column, float maxRpm)
{
    float maxValue = 0;
    int peak = 0;
    for (int r = 0; r < EngineCurveRows; ++r) {
        const float value = curve[size_t(r)][size_t(column)];
        // The strict comparison keeps the first of several equal peaks.
        if (curve[size_t(r)][CurveRpm] < maxRpm + 1000.0f && value > maxValue) {
            peak = r;
            maxValue = value;
        }
    }
    const float threshold = static_cast<float>(0.9 * maxValue);
    RpmBand band;
    // Both walks start at the peak and stop at the first row that fails, so a second hump beyond a
    // dip is not part of the band. With a peak of 100 the threshold is 90: going down, a row of
    // exactly 90 still counts, going up it ends the band.
    for (int r = peak; r >= 0 && !(threshold > curve[size_t(r)][size_t(column)]); --r)
        band.low = num::toInt16(curve[size_t(r)][CurveRpm]);
    for (int r = peak; r < EngineCurveRows && !(threshold >= curve[size_t(r)][size_t(column)]); ++r)
        band.high = num::toInt16(curve[size_t(r)][CurveRpm]);
    if (band.high > maxRpm)
        band.high = num::toInt16(maxRpm);
    return band;
}

// The radius is in inches, as SpeedFactor divides by 12 to get feet. engineEntry is the value of
// catalogue::EngineEntry, not the chassis position.
float TireRadius(int16_t mod, int engineEntry)
{
    switch (mod) {
    case 4:
    case 10:
        return (engineEntry == 8 || engineEntry == 9) ? 13.0f : 14.0f;
    case 7:
        return 14.6f;
    case 9:
        return (engineEntry == 1 || engineEntry == 2) ? 14.5f : 15.0f;
    default:
        return 13.5f;
    }
}

// Wheel turns per engine turn, times the tyre's circumference in feet, times 60 / 5280 to go from
// feet per minute to mph. Gear 2.0, differential 3.5 and radius 13.5 give about 0.0103, or 72 mph
// at 7000 rpm. Both ratios must be non-zero; planSpeedBandsChart calls this only when they are
// above zero.
float SpeedFactor(float gearRatio, float differentialRatio, float tireRadius)
{
    const float overall = gearRatio * differentialRatio;
    const float inverse = 1.0f / overall;
    return static_cast<float>(inverse * 0.897 * (tireRadius * 6.2832 / 12) * (60.0 / 5280.0));
}

// A mod outside the table gives 180; within it, a chassis without its own entry gives the mod's
// other value.
int TopSpeedTable(int mod, int chassis)
{
    if (mod < 0 || mod >= ModCount)
        return 180;
    const TopSpeeds& speeds = topSpeeds()[size_t(mod)];
    for (const auto& [position, mph] : speeds.byChassis)
        if (position == chassis)
            return mph;
    return speeds.other;
}

// xMax is a whole multiple of divisions in all four cases, 40 km/h or 20 mph a step.
// fittedSpeedAxis and spacedSpeedAxis get the step back by integer division and depend on this.
SpeedAxis speedAxis(int16_t mod, bool metric)
{
    const bool slowEra = mod == 1 || mod == 9;
    if (metric)
        return {slowEra ? 320 : 360, int16_t(slowEra ? 8 : 9),
                QStringLiteral("90% Torque and Horsepower Bands Versus KPH")};
    return {slowEra ? 200 : 220, int16_t(slowEra ? 10 : 11),
            QStringLiteral("90% Torque and Horsepower Bands Versus MPH")};
}

SpeedAxis fittedSpeedAxis(const SpeedAxis& axis, double fastestMph, bool metric)
{
    const double perMph = metric ? KmPerMile : 1.0;
    const int labelStep = axis.xMax / axis.divisions;
    const double fastest = fastestMph * perMph;
    if (!(fastest > axis.xMax))
        return axis;
    // Caps the axis at what a 16-bit mph value can hold: with a step of 20 mph that is 32767 / 20
    // = 1638 divisions. Below the cap, 245 mph on the 220 axis needs 13 divisions and ends at 260.
    const int widest = static_cast<int>(std::numeric_limits<int16_t>::max() * perMph) / labelStep;
    const int divisions = std::min(static_cast<int>(std::ceil(fastest / labelStep)), widest);
    return {divisions * labelStep, static_cast<int16_t>(divisions), axis.caption};
}

SpeedAxis spacedSpeedAxis(const SpeedAxis& axis, double pixels, double gap, const TextWidth& labelWidth)
{
    const int baseStep = axis.xMax / axis.divisions;
    const auto fits = [&](const SpeedAxis& candidate) {
        // The widest label is the axis end's (the blank printed before each shows nothing).
        const double label = labelWidth(QString::number(candidate.xMax));
        return label + gap <= pixels / candidate.divisions;
    };
    SpeedAxis spaced = axis;
    // 2, 5, 10, 20, 50 ... times the step, up to one step over the whole axis.
    constexpr std::array<int, 3> Nice{1, 2, 5};
    // k walks through 2, 5, 10, 20, 50, with power growing each time k reaches a multiple of 3.
    // Each candidate is worked out from the original axis, so rounding up does not add up: 220 in
    // steps of 20 becomes 240 in steps of 40. The search ends at one division even if the label
    // still does not fit.
    for (int k = 1, power = 1; !fits(spaced); ++k) {
        if (k % 3 == 0)
            power *= 10;
        const int step = baseStep * Nice[size_t(k % 3)] * power;
        const int divisions = (axis.xMax + step - 1) / step;
        spaced = {divisions * step, static_cast<int16_t>(divisions), axis.caption};
        if (divisions == 1)
            break;
    }
    return spaced;
}

SpeedChartPlan planSpeedBandsChart(const SpeedChartInput& input, const EngineCurve& curve, int width, int height)
{
    const int entry = catalogue::EngineEntry(input.chassis, input.formula);
    const float maxRpm = chassisConstant(MaxRpm, entry, input.mod);
    const float gearCount = chassisConstant(GearCount, entry, input.mod);
    const RpmBand torqueBand = ninetyPercentBand(curve, CurveTorque, maxRpm);
    const RpmBand powerBand = ninetyPercentBand(curve, CurveHorsepower, maxRpm);

    // The mph per rpm of each gear drawn; a gear whose ratio reads as no number keeps the previous factor.
    struct DrawnGear
    {
        int gear;
        float k;
    };
    std::vector<DrawnGear> drawn;
    // Declared outside the loop so that a gear with a ratio of zero or less reuses the factor of
    // the gear before it.
    float k = 0;
    for (int g = 1; g <= 6 && g <= gearCount; ++g) {
        const std::optional<float>& gearRatio = input.gearRatios[size_t(g - 1)];
        // A gear set or differential outside the gear table has no ratio to show.
        if (!gearRatio || !input.differentialRatio)
            continue;
        if (*gearRatio > 0 && *input.differentialRatio > 0)
            k = SpeedFactor(*gearRatio, *input.differentialRatio, TireRadius(input.mod, entry));
        drawn.push_back({g, k});
    }
    // Band speeds are rounded here because the bars are drawn at whole mph, while the maximum rpm
    // mark uses the unrounded speed. The axis has to hold both.
    double fastest = 0;
    for (const DrawnGear& d : drawn) {
        for (int16_t rpm : {torqueBand.low, torqueBand.high, powerBand.low, powerBand.high})
            fastest = std::max(fastest, num::roundHalfEven(double(rpm * d.k)));
        fastest = std::max(fastest, double(d.k * maxRpm));
    }

    SpeedChartPlan plan{fittedSpeedAxis(speedAxis(input.mod, input.metric), fastest, input.metric), {}, {}, {}};
    const float sx = input.scale.ResolutionScaleX;
    const float sy = input.scale.ResolutionScaleY;
    const int16_t left = num::toInt16(32 * sx);
    const int16_t right = num::toInt16(width - 21 * sx);
    if (input.labelWidth)
        plan.axis = spacedSpeedAxis(plan.axis, right - left, 2 * sx, input.labelWidth);
    // Read after the axis is final; a scale taken earlier would not match the labels. p is pixels
    // per mph in either unit: 587 pixels give 2.67 on a 220 mph axis and 2.62 on a 360 km/h one.
    const double X = plan.axis.xMax;
    const double p = input.metric ? (right - left) * KmPerMile / X : (right - left) / X;
    const double xMph = input.metric ? X / KmPerMile : X;

    const double u = 12 / input.scale.TwipsPerPixelY;
    const int32_t top = num::toInt32(sy * u * 37);
    const int32_t bottom = num::toInt32(height - top - sy * u * 28);
    // Six rows have five gaps between them, so gear 6's torque bar lies on bottom.
    const double spacing = (bottom - top) / 5.0;
    plan.mapping = {double(left), p, xMph, double(top), spacing, std::min(6, static_cast<int>(gearCount)),
                    input.metric};

    for (const DrawnGear& d : drawn) {
        const int g = d.gear;
        const float k = d.k;
        // Cuts a bar at the axis end before the conversion to 16 bits, so an extreme speed is
        // limited first.
        const auto mph = [&](int16_t rpm) { return num::toInt16(std::min(double(rpm * k), xMph)); };
        const auto x = [&](double speed) { return nearestX(speed * p + left); };
        const int32_t yT = num::toInt32((g - 1) * spacing + top);
        const int32_t yP = num::toInt32(yT + 0.25 * spacing);
        const int32_t yM = num::toInt32(yT + 0.1 * spacing);
        GearBars bars{g, QLineF(x(mph(torqueBand.low)), yT, x(mph(torqueBand.high)), yT),
                      QLineF(x(mph(powerBand.low)), yP, x(mph(powerBand.high)), yP), std::nullopt};
        const float atMaxRpm = k * maxRpm;
        bars.torqueLowMph = torqueBand.low * k;
        bars.torqueHighMph = torqueBand.high * k;
        bars.powerLowMph = powerBand.low * k;
        bars.powerHighMph = powerBand.high * k;
        bars.maxRpmMph = atMaxRpm;
        // Unlike a bar, a mark past the axis end is left out, since drawing it at the edge would
        // show a wrong speed.
        if (atMaxRpm <= xMph)
            bars.maxRpmMark = QLineF(nearestX(atMaxRpm * p + left - 1), yM, nearestX(atMaxRpm * p + left + 1), yM);
        plan.gears.push_back(bars);
    }

    // The table is in mph, and p takes mph on a metric axis too, so nothing is converted here.
    const double topSpeedX = TopSpeedTable(input.mod, input.chassis) * p + left;
    plan.topSpeedLine = QLineF(topSpeedX, 10 * sy, topSpeedX, height - 30 * sy);
    return plan;
}

QString describeSpeedBands(const SpeedChartPlan& plan, bool metric)
{
    const double factor = metric ? KmPerMile : 1.0;
    const QString unit = metric ? QStringLiteral("km/h") : QStringLiteral("mph");
    const auto speed = [factor](double mph) { return QString::number(std::lround(mph * factor)); };
    QStringList gears;
    // The first arg fills %1, the second fills the rest in one pass; the unit is %4 and appears
    // three times. No gears give an empty text.
    for (const GearBars& bars : plan.gears)
        gears << QStringLiteral("Gear %1: torque band %2 to %3 %4, power band %5 to %6 %4, %7 %4 at maximum rpm.")
                     .arg(bars.gear)
                     .arg(speed(bars.torqueLowMph), speed(bars.torqueHighMph), unit, speed(bars.powerLowMph),
                          speed(bars.powerHighMph), speed(bars.maxRpmMph));
    return gears.join(' ');
}

} // namespace tw::engine
