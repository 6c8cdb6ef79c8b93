/*
 * Converts between the value stored in a drivetrain slot and a position in its list, by value = lo
 * + valueStep x position. The limits are read from the table on every call, so positions hold only
 * as long as the row's limits stay what they were when the list was filled. drivetrainPosition
 * leads from value to position and applyDrivetrainSelection back; the latter alone writes to the
 * table.
 */
#include "core/editing/DrivetrainLists.h"

#include "core/platform/Numbers.h"

#include <cmath>

namespace tw::editing {

const setupslots::DrivetrainList& drivetrainList(int comboIndex)
{
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists)
        if (list.comboIndex == comboIndex)
            return list;
    throw RangeError("no drivetrain list with this index");
}

ListLimits drivetrainLimits(const SetupDataTable& table, const setupslots::DrivetrainList& list)
{
    const SetupDataRow& row = slotRow(table, list.slot);
    return {num::toInt16(row.Minimum), num::toInt16(row.Maximum)};
}

QString numberItemText(int value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QStringList drivetrainItems(const SetupDataTable& table, const GearDataTable& gears,
                            const setupslots::DrivetrainList& list)
{
    const ListLimits limits = drivetrainLimits(table, list);
    QStringList items;
    // valueStep has to be positive for the loop to end.
    for (int value = limits.lo; value <= limits.hi; value += list.valueStep) {
        if (list.slot == setupslots::DifferentialSlot)
            items.append(gears.row(value).RatioText);
        else
            items.append(numberItemText(value));
    }
    return items;
}

QString drivetrainItem(const SetupDataTable& table, const GearDataTable& gears, const setupslots::DrivetrainList& list,
                       int position)
{
    if (position < 0 || position >= drivetrainItemCount(table, list))
        return QString();
    const int value = drivetrainLimits(table, list).lo + list.valueStep * position;
    return list.slot == setupslots::DifferentialSlot ? gears.row(value).RatioText : numberItemText(value);
}

int drivetrainItemCount(const SetupDataTable& table, const setupslots::DrivetrainList& list)
{
    const ListLimits limits = drivetrainLimits(table, list);
    // The division drops a remainder, just as the loop in drivetrainItems stops short of hi:
    // limits 30 to 62 in steps of 5 give 32 / 5 + 1 = 7 items, the last one 60.
    return limits.hi < limits.lo ? 0 : (limits.hi - limits.lo) / list.valueStep + 1;
}

int drivetrainPosition(const SetupDataTable& table, const setupslots::DrivetrainList& list, int itemCount)
{
    const ListLimits limits = drivetrainLimits(table, list);
    const float offset = slotRow(table, list.slot).Current - static_cast<float>(limits.lo);
    const float steps = offset / static_cast<float>(list.valueStep);
    // With lo 30 and step 5, a stored 42 gives 2.4 and so position 2, the item 40; 42.5 gives 2.5
    // and also goes to 2.
    const double position = num::roundHalfEven(steps);
    // Written as a negation so that NaN fails too, and done before the cast, which is undefined
    // for values an int cannot hold.
    if (!(position >= -1.0 && position < itemCount))
        throw DrivetrainSelectionError("stored value lies outside the drop-down list");
    return static_cast<int>(position);
}

float positionValue(const SetupDataTable& table, const setupslots::DrivetrainList& list, int position)
{
    const ListLimits limits = drivetrainLimits(table, list);
    return static_cast<float>(limits.lo + list.valueStep * position);
}

SelectionOutcome applyDrivetrainSelection(SetupDataTable& table, const setupslots::DrivetrainList& list, int position)
{
    // Stores the exact value of the item: a stored 42 that was shown as 40 becomes 40 once its
    // position is applied.
    if (position >= 0)
        slotRow(table, list.slot).Current = positionValue(table, list, position);
    // The outcome depends on the list alone, so the texts are rewritten for -1 as well.
    SelectionOutcome outcome;
    if (list.slot == setupslots::DifferentialSlot) {
        outcome.overallRatios = true;
        outcome.redrawSpeedBands = true;
    } else {
        outcome.lockingPercents = true;
    }
    return outcome;
}

} // namespace tw::editing
