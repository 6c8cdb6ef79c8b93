// The three display tables: the metric factor and the decimals of each stepped slot, and the unit
// captions beside the chassis values. Built once; read through the accessors, which check the index.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace tw::editor {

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

} // namespace tw::editor
