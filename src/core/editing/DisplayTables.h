// The three display tables: the metric factor and the decimals of each stepped slot, and the unit
// captions beside the chassis values; and the captions of the window that never follow the units. Built
// once; read through the accessors, which check the index.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace tw::editing {

constexpr int DisplaySlotCount = 35; // slots 0..34 have value labels
constexpr int UnitCaptionCount = 19;

// Flat layouts: factor and decimals at slot + 35 x column, caption at caption + 19 x column.
// Column is UnitsIndex (0 English, 1 Metric) for factors and captions, FineDisplayIndex for decimals.
extern const std::array<float, 2 * DisplaySlotCount> UnitFactors;
extern const std::array<int16_t, 2 * DisplaySlotCount> DisplayDecimals;
extern const std::array<QString, 2 * UnitCaptionCount> UnitCaptions;

// RangeError for a slot outside 0..34, a caption outside 0..18 or a column other than 0 and 1.
float unitFactor(int slot, int unitsIndex);
int16_t displayDecimals(int slot, int fineDisplayIndex);
const QString& unitCaption(int caption, int unitsIndex);

// Label3 0..18 as unitCaption, 19..22 the fixed captions of steering ratio, front brake bias and the two
// wings. RangeError for any other caption.
constexpr int WindowCaptionCount = 23;
const QString& windowCaption(int caption, int unitsIndex);
// What the drivetrain lists choose, by Combo1 index: "Differential Ratio", "Power Angle", ...
const QString& drivetrainCaption(int comboIndex);
// What the locking percentages beside the angle lists are (Label2 50 and 49).
inline const QString PowerLockingCaption = QStringLiteral("Power Locking Percent");
inline const QString CoastLockingCaption = QStringLiteral("Coast Locking Percent");

} // namespace tw::editing
