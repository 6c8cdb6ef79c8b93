/*
 * Turns stored setup values into label texts without changing any table. Slot values pass through
 * a unit factor and a decimal count to the locale's formatter, while gear texts first turn float
 * values into checked gear-table rows. A row that fails the check gives an empty text rather than
 * a lookup.
 */
#include "core/editing/ValueFormat.h"

#include "core/editing/DisplayTables.h"
#include "core/platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tw::editing {

int stepDecimals(float step)
{
    std::array<char, 64> text{}; // holds every float in fixed notation, the smallest needing 47 characters
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), std::fabs(step), std::chars_format::fixed);
    (void)error;
    // to_chars writes the shortest text that reads back as the same float, so 0.1f counts as one
    // decimal, not as its long binary expansion. For "0.25" the size is 4 and the point is at 1,
    // which leaves 2.
    const std::string_view written(text.data(), static_cast<size_t>(end - text.data()));
    const size_t point = written.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(written.size() - point - 1);
}

int slotDecimals(const SetupDataTable& table, int slot, int fineDisplayIndex)
{
    const int tableDecimals = displayDecimals(slot, fineDisplayIndex);
    const SetupDataRow& row = slotRow(table, slot);
    // The step can only add decimals: a table value of 0 with a step of 0.25 gives 2, while a
    // table value of 2 with a step of 10 stays 2.
    return std::max(tableDecimals, stepDecimals(fineDisplayIndex == 1 ? row.FineStep : row.Step));
}

QString slotValueText(const SetupDataTable& table, int slot, int unitsIndex, int fineDisplayIndex,
                      const QLocale& locale)
{
    const float factor = unitFactor(slot, unitsIndex);
    const int decimals = slotDecimals(table, slot, fineDisplayIndex);
    const float value = slotRow(table, slot).Current;
    const float shown = factor * value;
    QString text = locale.toString(static_cast<double>(shown), 'f', decimals);
    // A tiny negative left by single-precision steps (0.1 up from -0.3) would read "-0.00".
    QString zero = locale.toString(0.0, 'f', decimals);
    const QString sign = locale.negativeSign();
    // Comparing the finished texts catches whatever rounds to zero at this number of decimals.
    // With one decimal, -0.04 loses its sign and -0.06 stays "-0.1".
    if (text.startsWith(sign) && QStringView(text).mid(sign.size()) == zero)
        return zero;
    return text;
}

QString valueLabelText(const SetupDataTable& table, int slot, int unitsIndex, int fineDisplayIndex,
                       const QLocale& locale)
{
    // The test uses the stored value, before units and rounding, so any negative wing setting
    // reads "None".
    if (setupslots::isWingSlot(slot) && slotRow(table, slot).Current < 0.0f)
        return QStringLiteral("None");
    return slotValueText(table, slot, unitsIndex, fineDisplayIndex, locale);
}

std::optional<int> gearTableRow(double value)
{
    const double row = num::roundHalfEven(value);
    // The range is checked after rounding: 89.4 gives row 89, but 89.5 rounds to 90 and is
    // refused. Written as a negated test, it also refuses NaN before the cast to int.
    if (!(row >= 0.0 && row < setupslots::GearTableRows))
        return std::nullopt;
    return static_cast<int>(row);
}

std::optional<int> differentialRow(const SetupDataTable& table, int differentialPosition)
{
    // Minimum is rounded before the list position is added: a Minimum of 60 and position 2 give
    // row 62.
    const double first = num::roundHalfEven(slotRow(table, setupslots::DifferentialSlot).Minimum);
    return gearTableRow(first + differentialPosition);
}

QString gearLabelText(const SetupDataTable& table, const GearDataTable& gears, int gearSlot)
{
    const std::optional<int> g = gearTableRow(slotRow(table, gearSlot).Current);
    return g ? gears.row(*g).RatioText : QString();
}

QString overallRatioText(const SetupDataTable& table, const GearDataTable& gears, int gearSlot,
                         int differentialPosition)
{
    const std::optional<int> g = gearTableRow(slotRow(table, gearSlot).Current);
    const std::optional<int> q = differentialRow(table, differentialPosition);
    // Both rows must exist before either ratio is read.
    if (!g || !q)
        return QString();
    const float gearRatio = gears.ratio(*g);
    const float finalDrive = gears.ratio(*q);
    const float overall = gearRatio * finalDrive;
    return num::formatRatio(overall);
}

double lockingPercent(const QString& clutchesText, const QString& angleText)
{
    const double clutches = num::readNumber(clutchesText);
    const double angle = num::readNumber(angleText);
    // The factor turns degrees into radians for std::cos. With 3 clutches and 60 degrees this is 4
    // x 5 x 0.5, or about 10.
    return (clutches + 1.0) * 5.0 * std::cos(angle * 0.0174532925);
}

QString lockingPercentText(const QString& clutchesText, const QString& angleText, const QLocale& locale)
{
    return locale.toString(lockingPercent(clutchesText, angleText), 'f', 0);
}

bool gearRowVisible(float gearCount, int gearSlot)
{
    if (gearSlot < setupslots::FirstGearSetSlot + 2)
        return true;
    // Adding 41 gives the slot of the highest gear: 5 gears give 46, so slot 46 shows and 47 is
    // hidden.
    const float last = gearCount + 41.0f;
    return last >= static_cast<float>(gearSlot);
}

std::array<bool, 6> visibleGearRows(float gearCount)
{
    std::array<bool, 6> visible{};
    for (int k = 0; k < 6; ++k)
        visible[static_cast<size_t>(k)] = gearRowVisible(gearCount, setupslots::FirstGearSetSlot + k);
    return visible;
}

} // namespace tw::editing
