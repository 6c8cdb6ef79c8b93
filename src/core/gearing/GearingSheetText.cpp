/*
 * Turns a computed gearing sheet into display texts without calculating anything anew.
 * gearingCellText is the single place where a value becomes text, and gearingSheetTable calls it
 * for each column of each row below the headings. Values that are missing become empty strings, so
 * the columns stay in place.
 */
#include "core/gearing/GearingSheetText.h"

#include "core/engine/SpeedChartPointer.h"

namespace tw::gearing {

namespace {

QString decimals(const std::optional<double>& value, int places, const QLocale& locale)
{
    return value ? locale.toString(*value, 'f', places) : QString();
}

QString rpmText(const std::optional<int>& rpm, const QLocale& locale)
{
    return rpm ? locale.toString(*rpm) : QString();
}

// Float to double is exact, so decimals can serve both kinds of field.
std::optional<double> widened(const std::optional<float>& value)
{
    return value ? std::optional<double>(*value) : std::nullopt;
}

} // namespace

const QStringList& gearingColumnTitles()
{
    // The order must follow GearingColumn, since headings and cells are matched by position alone.
    static const QStringList titles = {"Gear", "Gear Set", "Ratio",   "Overall",       "Top Speed",
                                       "Band", "Shift At", "Drop To", "Speed At Shift"};
    return titles;
}

QString gearingCellText(const GearingRow& row, int column, const QLocale& locale)
{
    switch (column) {
    case GearColumn:
        return locale.toString(row.gear);
    case GearSetColumn:
        return row.gearSet;
    case RatioColumn:
        return decimals(widened(row.ratio), 3, locale);
    case OverallColumn:
        return decimals(widened(row.overall), 3, locale);
    case TopSpeedColumn:
        return decimals(row.topSpeed, 1, locale);
    case BandColumn:
        return row.band ? decimals(row.band->from, 1, locale) + " - " + decimals(row.band->to, 1, locale) : QString();
    case ShiftAtColumn:
        return rpmText(row.shiftAt, locale);
    case DropToColumn:
        return rpmText(row.dropTo, locale);
    case SpeedAtShiftColumn:
        return decimals(row.speedAtShift, 1, locale);
    // Reached for numbers that name no column, GearingColumnCount included.
    default:
        return QString();
    }
}

QString gearingSheetCaption(const GearingSheet& sheet, const QLocale& locale)
{
    // The texts go into one arg call, so a % sequence inside a name is not taken for a later
    // placeholder.
    return QStringLiteral("%1, %2, %3    Max RPM %4    Speeds in %5")
        .arg(sheet.modName, sheet.chassisName, sheet.formulaName, locale.toString(double(sheet.maxRpm), 'f', 0),
             engine::speedUnitText(sheet.metric));
}

QString gearingSheetTable(const GearingSheet& sheet, const QLocale& locale)
{
    QString text = gearingColumnTitles().join('\t') + '\n';
    for (const GearingRow& row : sheet.gears) {
        QStringList cells;
        // A new column needs its enum entry before GearingColumnCount, a heading and a case in
        // gearingCellText; otherwise the lines no longer match.
        for (int column = 0; column < GearingColumnCount; ++column)
            cells << gearingCellText(row, column, locale);
        text += cells.join('\t') + '\n';
    }
    return text;
}

} // namespace tw::gearing
