/*
 * Expands a compact list of slot ranges and caption pairs into flat two-column tables, and hands
 * out single entries by row and column. The second column follows the whole first one, and
 * flatIndex is the one place that turns a pair into an index and refuses bad ones. The tables are
 * filled during static initialisation, so an initialiser in another source file must not rely on
 * them.
 */
#include "core/editing/DisplayTables.h"

#include "core/platform/Errors.h"

namespace tw::editing {
namespace {

// One line covers the slots first to last, both included, so a range of one slot has the same
// number twice.
struct SlotDisplay
{
    int first;
    int last;
    // The English value times this gives the metric one: 20 psi x 6.8947 = 137.894 kPa.
    float metricFactor;
    int16_t decimals;
    int16_t fineDecimals;
};

// Single-precision factors: psi to kPa, lbs/in to N/cm, in to cm, US gal to litres.
constexpr std::array<SlotDisplay, 13> SlotDisplays{{
    {0, 3, 6.8947f, 0, 1},   // tyre pressures
    {4, 7, 1.7513f, 0, 0},   // wheel rates
    {8, 11, 1.0f, 0, 0},     // bump
    {12, 15, 1.0f, 0, 0},    // rebound
    {16, 19, 1.0f, 2, 2},    // camber
    {20, 23, 2.54f, 2, 2},   // bump rubbers
    {24, 25, 2.54f, 3, 3},   // toe in
    {26, 27, 1.7513f, 0, 0}, // roll bars
    {28, 29, 2.54f, 2, 2},   // ride heights
    {30, 30, 3.7854f, 0, 0}, // fuel
    {31, 31, 1.0f, 0, 0},    // steering ratio
    {32, 32, 1.0f, 0, 0},    // brake bias
    {33, 34, 1.0f, 0, 2},    // wings
}};

// The fill with 1 leaves column 0 neutral, and the loop then writes column 1 only: wheel rate slot
// 4 gets 1.7513 at index 4 + 35 = 39.
std::array<float, 2 * DisplaySlotCount> InitUnitFactors()
{
    std::array<float, 2 * DisplaySlotCount> factors{};
    factors.fill(1.0f);
    for (const SlotDisplay& d : SlotDisplays)
        for (int s = d.first; s <= d.last; ++s)
            factors[static_cast<size_t>(s + DisplaySlotCount)] = d.metricFactor;
    return factors;
}

// Here both columns come from the list, as coarse and fine decimals differ: wing slot 33 gets 0 at
// index 33 and 2 at index 68. A slot left out of the list would show no decimals.
std::array<int16_t, 2 * DisplaySlotCount> InitDisplayDecimals()
{
    std::array<int16_t, 2 * DisplaySlotCount> decimals{};
    for (const SlotDisplay& d : SlotDisplays)
        for (int s = d.first; s <= d.last; ++s) {
            decimals[static_cast<size_t>(s)] = d.decimals;
            decimals[static_cast<size_t>(s + DisplaySlotCount)] = d.fineDecimals;
        }
    return decimals;
}

std::array<QString, 2 * UnitCaptionCount> InitUnitCaptions()
{
    struct Caption
    {
        const char* english;
        const char* metric;
    };
    // Captions 0..5 sit in the front corner group and repeat as 6..11 in the rear one.
    const std::array<Caption, 6> corner{{
        {"Tire Pressure, psi", "Tire Pressure, kPa"},
        {"Wheel Rate, lbs/in", "Wheel Rate, N/cm"},
        {"Bump", "Bump"},
        {"Rebound", "Rebound"},
        {"Camber, deg", "Camber, deg"},
        {"Bump Rubber, in", "Bump Rubber, cm"},
    }};
    // 12..14 sit in the front axle group and repeat as 15..17 in the rear one; 18 is the fuel.
    const std::array<Caption, 3> axle{{
        {"Toe In, in", "Toe In, cm"},
        {"Roll Bar Stiffness, lbs/in", "Roll Bar Stiffness, N/cm"},
        {"Static Ride Height, in", "Static Ride Height, cm"},
    }};
    const Caption fuel{"Fuel Level, gals", "Fuel Level, ltrs"};
    std::array<QString, 2 * UnitCaptionCount> captions;
    // Writes both columns of one caption, so put(0, ...) fills indices 0 and 19.
    auto put = [&captions](size_t k, const Caption& c) {
        captions[k] = QString::fromLatin1(c.english);
        captions[k + UnitCaptionCount] = QString::fromLatin1(c.metric);
    };
    // Camber, k = 4, becomes captions 4 and 10.
    for (size_t k = 0; k < corner.size(); ++k) {
        put(k, corner[k]);
        put(k + corner.size(), corner[k]);
    }
    // The axle captions start at 12, behind two groups of six; the roll bar, k = 1, becomes 13 and
    // 16.
    const size_t firstAxle = 2 * corner.size();
    for (size_t k = 0; k < axle.size(); ++k) {
        put(firstAxle + k, axle[k]);
        put(firstAxle + k + axle.size(), axle[k]);
    }
    // 12 + 2 x 3 = 18, the last row, so no caption is left empty.
    put(firstAxle + 2 * axle.size(), fuel);
    return captions;
}

// Row and column are checked separately because a bad row can still give an index inside the
// array: slot 35 in column 0 would read slot 0 of column 1. A valid pair such as caption 13 in
// column 1 of 19 rows gives 13 + 19 = 32.
size_t flatIndex(int row, int rows, int column, const char* what)
{
    if (row < 0 || row >= rows || column < 0 || column > 1)
        throw RangeError(what);
    return static_cast<size_t>(row + rows * column);
}

// Captions 19..22.
const std::array<QString, WindowCaptionCount - UnitCaptionCount> FixedCaptions{
    QStringLiteral("Steering Ratio"), QStringLiteral("Front Brake Bias, %"), QStringLiteral("Front Wing, deg"),
    QStringLiteral("Rear Wing, deg")};

const std::array<QString, 4> DrivetrainCaptions{QStringLiteral("Differential Ratio"), QStringLiteral("Power Angle"),
                                                QStringLiteral("Coast Angle"), QStringLiteral("Clutches")};

} // namespace

const std::array<float, 2 * DisplaySlotCount> UnitFactors = InitUnitFactors();
const std::array<int16_t, 2 * DisplaySlotCount> DisplayDecimals = InitDisplayDecimals();
const std::array<QString, 2 * UnitCaptionCount> UnitCaptions = InitUnitCaptions();

float unitFactor(int slot, int unitsIndex)
{
    return UnitFactors[flatIndex(slot, DisplaySlotCount, unitsIndex, "unit factor index out of range")];
}

int16_t displayDecimals(int slot, int fineDisplayIndex)
{
    return DisplayDecimals[flatIndex(slot, DisplaySlotCount, fineDisplayIndex, "display decimals index out of range")];
}

const QString& unitCaption(int caption, int unitsIndex)
{
    return UnitCaptions[flatIndex(caption, UnitCaptionCount, unitsIndex, "unit caption index out of range")];
}

const QString& windowCaption(int caption, int unitsIndex)
{
    // The fixed captions are returned without a look at unitsIndex: caption 21 is
    // FixedCaptions[2], the front wing, in either unit.
    if (caption >= UnitCaptionCount && caption < WindowCaptionCount)
        return FixedCaptions[static_cast<size_t>(caption - UnitCaptionCount)];
    // Captions below 0 or above 22 also end up here, and unitCaption throws for them.
    return unitCaption(caption, unitsIndex);
}

const QString& drivetrainCaption(int comboIndex)
{
    // Has to come before the cast, which would turn a negative index into a huge one.
    if (comboIndex < 0 || comboIndex >= static_cast<int>(DrivetrainCaptions.size()))
        throw RangeError("drivetrain list index out of range");
    return DrivetrainCaptions[static_cast<size_t>(comboIndex)];
}

} // namespace tw::editing
