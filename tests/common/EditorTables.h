// Small in-memory tables for the editing rules: a setup data table of the minimum size with rows set
// per slot, and a gear table whose rows carry the ratios a test names.
#pragma once

#include "core/setup/SetupTables.h"

namespace tw::test {

inline SetupDataTable emptySetupTable()
{
    return SetupDataTable(setupslots::RequiredDataRows);
}

inline void setSlot(SetupDataTable& table, int slot, float current, float minimum, float maximum, float step,
                    float fineStep)
{
    slotRow(table, slot) = SetupDataRow{current, minimum, maximum, step, fineStep};
}

inline void setGear(GearDataTable& gears, int row, const QString& text, const QString& value)
{
    gears.row(row) = GearSet{QStringLiteral("Gear %1").arg(row), text, value};
}

// Exact comparison of floats, bit for bit (QCOMPARE on floats allows a relative tolerance).
#define TW_COMPARE_BITS(actual, expected)                                                                              \
    QCOMPARE(std::bit_cast<quint32>(static_cast<float>(actual)), std::bit_cast<quint32>(static_cast<float>(expected)))

} // namespace tw::test
