// The four drivetrain drop-downs (differential ratio, power angle, coast angle, clutches): their items
// from the limits of the slot's row, the position that shows a stored value, and the value that a
// selected position stores. Pure: the window fills Combo1 from these and applies the outcome.
#pragma once

#include "core/platform/Errors.h"
#include "core/setup/SetupTables.h"

#include <QStringList>
#include <array>
#include <cstdint>

namespace tw::editing {

// A stored value whose list position is neither in the list nor -1: the setup does not fit the mod's
// limits. The command that filled the lists reports it.
class DrivetrainSelectionError : public RangeError
{
public:
    explicit DrivetrainSelectionError(const char* what) : RangeError(what) {}
};

struct ListLimits
{
    int16_t lo;
    int16_t hi;
};

// The list of Combo1 element 0..3; RangeError for any other index.
const setupslots::DrivetrainList& drivetrainList(int comboIndex);

// Minimum and Maximum of the list's row, nearest integers with halves to even (RangeError past 16 bits).
ListLimits drivetrainLimits(const SetupDataTable& table, const setupslots::DrivetrainList& list);

// A number as a list item: a leading blank where a minus sign would stand (" 45", "-5").
QString numberItemText(int value);

// The items of a list: lo, lo + step, ... up to hi as numbers, or for the differential the RatioText of
// gear sets lo..hi (RangeError when one lies outside 0..89).
QStringList drivetrainItems(const SetupDataTable& table, const GearDataTable& gears,
                            const setupslots::DrivetrainList& list);

// The item drivetrainItems lists at position, without making the others; empty outside the list.
QString drivetrainItem(const SetupDataTable& table, const GearDataTable& gears, const setupslots::DrivetrainList& list,
                       int position);

// How many items drivetrainItems lists, without making them.
int drivetrainItemCount(const SetupDataTable& table, const setupslots::DrivetrainList& list);

// Power angle, coast angle, clutches, then the differential (Combo1 indices): the order the lists have
// always been set in, which decides the values a fill stores.
constexpr std::array<int, 4> DrivetrainFillOrder{1, 2, 3, 0};

// The position that shows the slot's stored value in a list of itemCount items, rounded halves to
// even; -1 means no selection. DrivetrainSelectionError for any other position outside the list.
int drivetrainPosition(const SetupDataTable& table, const setupslots::DrivetrainList& list, int itemCount);

// The slot value that position p stands for: lo + step x p.
float positionValue(const SetupDataTable& table, const setupslots::DrivetrainList& list, int position);

struct SelectionOutcome
{
    bool overallRatios = false;   // Label2 42..47 are rewritten (overallRatioText)
    bool lockingPercents = false; // Label2 50 and 49 are rewritten (lockingPercentText)
    bool redrawSpeedBands = false;
};

// Stores the value of a selected position in the list's slot and says what to rewrite. With no
// selection (-1) the stored value stays as it is.
SelectionOutcome applyDrivetrainSelection(SetupDataTable& table, const setupslots::DrivetrainList& list, int position);

} // namespace tw::editing
