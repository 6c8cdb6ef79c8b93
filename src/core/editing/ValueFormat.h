// The texts of the main window's value labels, computed from the stored English values: one slot's
// value in the chosen units and decimals, the wing "None", the gear-set labels and overall ratios, the
// differential locking percentages, and which gear rows a gearbox shows. Pure: the window passes in
// the units, the fine-display column, the drop-down state and the locale, and writes the texts.
#pragma once

#include "core/setup/SetupTables.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace tw::editing {

// The fewest decimals that write every multiple of step exactly: those of its shortest decimal text
// (0.5 needs 1, 0.25 needs 2, 10 needs none).
int stepDecimals(float step);
// The decimals of slot 0..34's label: the table's, or more where the step in force (FineStep with Fine
// Adjust, else Step) needs them, so that every click shows.
int slotDecimals(const SetupDataTable& table, int slot, int fineDisplayIndex);

// The value of slot 0..34 multiplied by its unit factor in single precision and shown with slotDecimals
// in the locale's number format. RangeError for any other slot or column.
QString slotValueText(const SetupDataTable& table, int slot, int unitsIndex, int fineDisplayIndex,
                      const QLocale& locale);

// The text of a value label 0..34: as FormatSlotValue, except that a wing below 0 reads "None".
QString valueLabelText(const SetupDataTable& table, int slot, int unitsIndex, int fineDisplayIndex,
                       const QLocale& locale);

// A float table value used as a gear-table row (nearest, halves to even); empty outside 0..89.
std::optional<int> gearTableRow(double value);

// The differential's gear-table row: Minimum of slot 48's row as an integer plus the position of the
// Differential Ratio list (-1 when nothing is selected). Empty when it falls outside 0..89.
std::optional<int> differentialRow(const SetupDataTable& table, int differentialPosition);

// RatioText of the gear set that gear slot 42..47 names; empty text when that row is outside 0..89.
QString gearLabelText(const SetupDataTable& table, const GearDataTable& gears, int gearSlot);

// RatioValue(gear set) x RatioValue(differential) in single precision as "##.00"; empty text when
// either row is outside 0..89.
QString overallRatioText(const SetupDataTable& table, const GearDataTable& gears, int gearSlot,
                         int differentialPosition);

// (clutches + 1) x 5 x cos(angle in degrees) in double, from the texts of the Clutches list and of an
// angle list.
double lockingPercent(const QString& clutchesText, const QString& angleText);
// The same as a whole number in the locale's format, without a percent sign.
QString lockingPercentText(const QString& clutchesText, const QString& angleText, const QLocale& locale);

// Whether the row of gear slot 42..47 is visible for a gearbox of gearCount forward gears; gears 1 and
// 2 always are.
bool gearRowVisible(float gearCount, int gearSlot);
// The visibility of the rows of slots 42..47, in that order.
std::array<bool, 6> visibleGearRows(float gearCount);

} // namespace tw::editing
