/*
 * Copies chosen quantities from one setup into a working copy of another, testing each against the
 * receiving setup's own limits, gear table and lists. takeOtherValues walks the indices and take
 * routes each by kind to a slot, gear or list helper, which writes only after its check has passed
 * and otherwise returns false. Refusals are collected instead of ending the loop, so one message
 * can name them together. The working copy is returned only when there are none.
 */
#include "core/compare/TakeValues.h"

#include "core/editing/DrivetrainLists.h"
#include "core/editing/StepRules.h"
#include "core/editing/ValueFormat.h"
#include "core/platform/Numbers.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tw::compare {

namespace {

bool sameGearSet(const GearSet& a, const GearSet& b)
{
    // Both must be equal, with no tolerance: the same text with a slightly different ratio counts
    // as another gear set.
    return a.RatioText == b.RatioText && a.RatioValue == b.RatioValue;
}

// The row lo..hi of mine that holds theirs's gear set theirsRow: that same row when it does (the gear
// tables of most mods are one file), else the first that does.
std::optional<int> gearRowIn(const GearDataTable& mine, const GearDataTable& theirs, int theirsRow, int lo, int hi)
{
    // The limits come from the setup's rows, so they are cut to the table before they index it. If
    // that leaves lo above hi, the loop does not run and the result is nullopt.
    lo = std::max(lo, 0);
    hi = std::min(hi, setupslots::GearTableRows - 1);
    const GearSet& wanted = theirs.row(theirsRow);
    // Trying the same row first matters when a set occurs twice: if rows 4 and 9 are equal and
    // theirs is 9, the result is 9, not 4.
    if (theirsRow >= lo && theirsRow <= hi && sameGearSet(mine.row(theirsRow), wanted))
        return theirsRow;
    for (int row = lo; row <= hi; ++row)
        if (sameGearSet(mine.row(row), wanted))
            return row;
    return std::nullopt;
}

bool takeSlot(SetupContent& mine, const SetupContent& other, int slot)
{
    const float value = slotRow(other.SetupData, slot).Current;
    SetupDataRow& row = slotRow(mine.SetupData, slot);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The lower bound is lowestStepValue, not the row's Minimum.
    if (!(value >= editing::lowestStepValue(row, slot, mine.ModIndex) && value <= row.Maximum))
        return false;
    row.Current = value;
    return true;
}

bool takeGear(SetupContent& mine, const SetupContent& other, int slot)
{
    // The slot holds a gear-table row number, which means something only in its own table. If
    // their row 12 holds the set that mine has at row 15, 15 is stored.
    const std::optional<int> theirs = editing::gearTableRow(slotRow(other.SetupData, slot).Current);
    if (!theirs)
        return false;
    SetupDataRow& row = slotRow(mine.SetupData, slot);
    const std::optional<int> found =
        gearRowIn(mine.GearData, other.GearData, *theirs, num::toInt32(row.Minimum), num::toInt32(row.Maximum));
    if (!found)
        return false;
    row.Current = static_cast<float>(*found);
    return true;
}

std::optional<int> listPosition(const SetupContent& mine, const SetupContent& other,
                                const setupslots::DrivetrainList& list)
{
    const editing::ListLimits limits = editing::drivetrainLimits(mine.SetupData, list);
    if (list.slot == setupslots::DifferentialSlot) {
        // A list position counts from its own setup's limits, so other's is first turned into a
        // gear-table row using other's data, then looked up in mine.
        const std::optional<int> theirs =
            editing::differentialRow(other.SetupData, other.Drivetrain.position[static_cast<size_t>(list.comboIndex)]);
        if (!theirs)
            return std::nullopt;
        const std::optional<int> row = gearRowIn(mine.GearData, other.GearData, *theirs, limits.lo, limits.hi);
        // Back from table row to list position: with lo 20, row 23 is position 3.
        return row ? std::optional<int>(*row - limits.lo) : std::nullopt;
    }
    // With lo 10 and valueStep 5, a value of 25 gives 3 steps, while 27 gives 3.4.
    const float steps = (slotRow(other.SetupData, list.slot).Current - static_cast<float>(limits.lo)) /
                        static_cast<float>(list.valueStep);
    const int count = editing::drivetrainItemCount(mine.SetupData, list);
    // Fractions are refused, not rounded to a neighbouring entry. The range test also stops NaN
    // before the cast to int.
    if (!(steps >= 0.0f && steps < static_cast<float>(count)) || steps != std::floor(steps))
        return std::nullopt;
    return static_cast<int>(steps);
}

bool takeListEntry(SetupContent& mine, const SetupContent& other, int slot)
{
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists) {
        if (list.slot != slot)
            continue;
        const std::optional<int> position = listPosition(mine, other, list);
        if (!position)
            return false;
        // The selected position and the value in SetupData describe the same choice, so both are
        // set together.
        mine.Drivetrain.position[static_cast<size_t>(list.comboIndex)] = *position;
        editing::applyDrivetrainSelection(mine.SetupData, list, *position);
        return true;
    }
    return false;
}

bool take(SetupContent& mine, const SetupContent& other, const Quantity& quantity)
{
    switch (quantity.kind) {
    case QuantityKind::Slot:
        return takeSlot(mine, other, quantity.slot);
    case QuantityKind::Gear:
        return takeGear(mine, other, quantity.slot);
    // Differential, angles and clutches land here; takeOtherValues has already filtered out the
    // kinds that isTakeable rejects.
    default:
        return takeListEntry(mine, other, quantity.slot);
    }
}

// True when some axle's two sides hold different values.
bool sidesDiffer(const SetupDataTable& table, int pair)
{
    // Tests just the one pair formed by this slot and its twin; keepSidesApart does the walk over
    // the pairs.
    return slotRow(table, pair).Current != slotRow(table, setupslots::twinSlot(pair)).Current;
}

// Sides that a take set apart stay apart: with Asymmetric Adjust off, the next step would even them out
// and Save would write a file that says its sides are equal.
void keepSidesApart(SetupContent& taken, const SetupContent& current)
{
    // Only a difference that this take created turns the flag on, and nothing here turns it off.
    // Sides at 20 and 20 with 22 taken for one of them set it; 22 taken for both does not.
    for (int pair = 0; pair <= setupslots::LastPairedSlot; pair += 2)
        if (sidesDiffer(taken.SetupData, pair) && !sidesDiffer(current.SetupData, pair))
            taken.AsymmetricChecked = true;
}

UserMessage refusal(const SetupContent& other, const std::vector<int>& refused, const ShowOptions& options)
{
    const std::vector<ShownValue> shown = shownValues(other, options);
    QStringList lines{QStringLiteral("Nothing was taken.  These values of the other setup lie outside the limits "
                                     "or lists of the current mod:")};
    for (int quantity : refused) {
        const ShownValue& value = shown[static_cast<size_t>(quantity)];
        lines << value.caption + QStringLiteral(": ") + value.text;
    }
    return {lines.join(QLatin1Char('\n')), MessageIcon::Warning, {}, false};
}

} // namespace

bool isTakeable(const Quantity& quantity)
{
    switch (quantity.kind) {
    case QuantityKind::PowerLocking:
    case QuantityKind::CoastLocking:
    case QuantityKind::Mod:
    case QuantityKind::Chassis:
    case QuantityKind::Formula:
        return false;
    // A kind not listed above counts as takeable, and take then looks for its slot among the
    // drivetrain lists.
    default:
        return true;
    }
}

bool isTakeable(const ComparedRow& row)
{
    return row.differs && row.mineShown && row.otherShown &&
           isTakeable(windowQuantities()[static_cast<size_t>(row.quantity)]);
}

std::variant<SetupContent, UserMessage> takeOtherValues(const SetupContent& current, const SetupContent& other,
                                                        const std::vector<int>& quantities, const ShowOptions& options)
{
    SetupContent taken = current;
    std::vector<int> refused;
    for (int index : quantities) {
        const Quantity& quantity = windowQuantities()[static_cast<size_t>(index)];
        // The order of the test keeps untakeable quantities out of the refused list: they are
        // skipped without making the whole take fail.
        if (isTakeable(quantity) && !take(taken, other, quantity))
            refused.push_back(index);
    }
    if (!refused.empty())
        return refusal(other, refused, options);
    // Must wait until the loop is done: taking both sides of an axle passes through a state where
    // they differ, which would set the flag needlessly.
    keepSidesApart(taken, current);
    return taken;
}

} // namespace tw::compare
