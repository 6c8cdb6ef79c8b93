// The three tables loaded from a mod's data files, and the one place that turns a slot into its row.
// All editing happens in the Current column; the decoder fills it and the encoder writes it back.
#pragma once

#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/setup/SlotTable.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>

namespace tw {

struct SetupDataRow
{
    float Current = 0.0f;
    float Minimum = 0.0f;
    float Maximum = 0.0f;
    float Step = 0.0f;
    float FineStep = 0.0f;
    bool operator==(const SetupDataRow&) const = default;
};

// One row per line of the mod's setup data file. Implicitly shared, so the documents an undo history keeps
// share every table they did not change.
using SetupDataTable = QList<SetupDataRow>;
// The same lines as text fields 1..6, stored at indices 0..5 (field 2, the text behind Minimum, is [1]).
using SetupDataText = QList<std::array<QString, 6>>;

struct GearSet
{
    QString label;
    QString RatioText;  // shown as the gear label and in the Differential Ratio list
    QString RatioValue; // the ratio as text
    bool operator==(const GearSet&) const = default;
};

// Exactly 90 gear sets, allocated once; a load overwrites only the rows its file has. Copies share the rows
// until one of them is written.
class GearDataTable
{
public:
    const GearSet& row(int k) const
    {
        if (k < 0 || k >= setupslots::GearTableRows)
            throw RangeError("gear-set index outside the gear table");
        return (*m_rows)[static_cast<size_t>(k)];
    }
    GearSet& row(int k)
    {
        static_cast<const GearDataTable&>(*this).row(k); // the range check
        if (m_rows.use_count() > 1)
            m_rows = std::make_shared<Rows>(*m_rows);
        return (*m_rows)[static_cast<size_t>(k)];
    }
    // RatioValue of row k as a 32-bit float; RangeError outside 0..89.
    float ratio(int k) const { return num::readNumberF(row(k).RatioValue); }
    bool operator==(const GearDataTable& other) const { return m_rows == other.m_rows || *m_rows == *other.m_rows; }

private:
    using Rows = std::array<GearSet, setupslots::GearTableRows>;
    std::shared_ptr<Rows> m_rows = std::make_shared<Rows>();
};

// The table row of a slot; RangeError when the table is too short for it.
inline qsizetype slotRowIndex(const SetupDataTable& table, int slot)
{
    if (slot < 0 || slot >= setupslots::SlotCount)
        throw RangeError("slot outside the slot table");
    const qsizetype row = setupslots::SlotRowMap[static_cast<size_t>(slot)];
    if (row >= table.size())
        throw RangeError("setup data table too short for slot");
    return row;
}
// Reading goes through the const overload, which leaves a table shared with the undo history shared;
// only writing copies it.
inline const SetupDataRow& slotRow(const SetupDataTable& table, int slot)
{
    return table[slotRowIndex(table, slot)];
}
inline SetupDataRow& slotRow(SetupDataTable& table, int slot)
{
    return table[slotRowIndex(table, slot)];
}

} // namespace tw
