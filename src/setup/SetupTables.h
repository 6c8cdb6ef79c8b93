// The three tables loaded from a mod's data files, and the one place that turns a slot into its row.
// All editing happens in the Current column; the decoder fills it and the encoder writes it back.
#pragma once

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "setup/SlotTable.h"

#include <QString>
#include <array>
#include <vector>

namespace tw {

struct SetupDataRow
{
    float Current = 0.0f;
    float Minimum = 0.0f;
    float Maximum = 0.0f;
    float Step = 0.0f;
    float FineStep = 0.0f;
};

// One row per line of the mod's setup data file.
using SetupDataTable = std::vector<SetupDataRow>;
// The same lines as text fields 1..6, stored at indices 0..5 (field 2, the text behind Minimum, is [1]).
using SetupDataText = std::vector<std::array<QString, 6>>;

struct GearSet
{
    QString label;
    QString RatioText;  // shown as the gear label and in the Differential Ratio list
    QString RatioValue; // the ratio as text
};

// Exactly 90 gear sets, allocated once; a load overwrites only the rows its file has.
class GearDataTable
{
public:
    const GearSet& row(int k) const
    {
        if (k < 0 || k >= setupslots::GearTableRows)
            throw RangeError("gear-set index outside the gear table");
        return m_rows[static_cast<size_t>(k)];
    }
    GearSet& row(int k) { return const_cast<GearSet&>(static_cast<const GearDataTable&>(*this).row(k)); }
    // RatioValue of row k as a 32-bit float; RangeError outside 0..89.
    float ratio(int k) const { return num::readNumberF(row(k).RatioValue); }

private:
    std::array<GearSet, setupslots::GearTableRows> m_rows;
};

// The row of a slot; RangeError when the table is too short for it.
inline SetupDataRow& slotRow(SetupDataTable& table, int slot)
{
    if (slot < 0 || slot >= setupslots::SlotCount)
        throw RangeError("slot outside the slot table");
    const size_t row = static_cast<size_t>(setupslots::SlotRowMap[static_cast<size_t>(slot)]);
    if (row >= table.size())
        throw RangeError("setup data table too short for slot");
    return table[row];
}
inline const SetupDataRow& slotRow(const SetupDataTable& table, int slot)
{
    return slotRow(const_cast<SetupDataTable&>(table), slot);
}

} // namespace tw
