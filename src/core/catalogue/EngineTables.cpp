/*
 * Flattens the per-mod engine rows into fixed-size float arrays and hands out one shared read-only
 * copy. FillChassisConstants walks the mods in index order, takes each one's rows from DataSources
 * and writes them through the tables' set methods, which use the same checked index functions as
 * at. engineTables runs that fill on its first call and returns the same object from then on.
 */
#include "core/catalogue/EngineTables.h"

#include "core/catalogue/EngineData.h"
#include "core/platform/Errors.h"

namespace tw::engine {

namespace {

bool inRange(int value, int count)
{
    return value >= 0 && value < count;
}

// Indexed by ModIndex.
using DataSource = data::ModEngineData (*)();
// The position here becomes the mod coordinate of the filled cells, so the order must also match
// the rows of mods() in ModCatalogue.cpp. Two swapped entries would compile and give each mod the
// other's engines.
constexpr std::array<DataSource, ModCount> DataSources = {
    data::engineData1967,   data::engineData1965,   data::engineData1966,   data::engineData1969,
    data::engineDataGt,     data::engineData1969Ex, data::engineData1967F2, data::engineData1971Ca,
    data::engineData1966Ca, data::engineData1955,   data::engineDataScx,
};

} // namespace

int ChassisConstantsTable::index(int quantity, int entry, int mod)
{
    // Each coordinate is checked on its own because a wrong one can still add up to a valid cell:
    // mod 11 with entry 0 would land on mod 0, entry 1.
    if (!inRange(quantity, QuantityCount) || !inRange(entry, EngineEntryCount) || !inRange(mod, ModCount))
        throw RangeError("index outside ChassisConstants");
    // Displacement (4) of entry 20 in mod 1 lies at 1 + 11 * 20 + 242 * 4 = 1189, which holds 72.
    return mod + ModCount * entry + ModCount * EngineEntryCount * quantity;
}

float ChassisConstantsTable::at(int quantity, int entry, int mod) const
{
    return m_values[static_cast<size_t>(index(quantity, entry, mod))];
}

void ChassisConstantsTable::set(int quantity, int entry, int mod, float value)
{
    m_values[static_cast<size_t>(index(quantity, entry, mod))] = value;
}

int BmepPointsTable::index(int j, int point, int entry)
{
    if (!inRange(j, 2) || !inRange(point, BmepPointCount) || !inRange(entry, EngineEntryCount))
        throw RangeError("index outside BmepPoints");
    // The BMEP (j 1) of point 2 for entry 6 lies at 6 + 22 * 2 + 396 = 446.
    return entry + EngineEntryCount * point + EngineEntryCount * BmepPointCount * j;
}

float BmepPointsTable::at(int j, int point, int entry) const
{
    return m_values[static_cast<size_t>(index(j, point, entry))];
}

void BmepPointsTable::set(int j, int point, int entry, float value)
{
    m_values[static_cast<size_t>(index(j, point, entry))] = value;
}

EngineTables FillChassisConstants()
{
    EngineTables tables;
    ChassisConstantsTable& constants = tables.ChassisConstants;
    for (int mod = 0; mod < ModCount; ++mod) {
        const data::ModEngineData source = DataSources[static_cast<size_t>(mod)]();
        for (const data::EngineRow& row : source.engines) {
            constants.set(Displacement, row.entry, mod, row.displacement);
            constants.set(MaxRpm, row.entry, mod, row.maxRpm);
            constants.set(GearCount, row.entry, mod, row.gearCount);
            constants.set(RearWeightFraction, row.entry, mod, row.rearWeightFraction);
        }
        for (const data::CubicRow& row : source.cubics) {
            const data::Cubic& c = row.coefficients;
            constants.set(BmepC0, row.entry, mod, c.c0);
            constants.set(BmepC1, row.entry, mod, c.c1);
            constants.set(BmepC2, row.entry, mod, c.c2);
            constants.set(BmepC3, row.entry, mod, c.c3);
        }
        // The optional stays empty for a mod without point rows, so its presence tells a reader
        // which form the mod's engines have.
        if (source.points.empty())
            continue;
        BmepPointsTable& points = tables.BmepPoints[static_cast<size_t>(mod)].emplace();
        for (const data::PointRow& row : source.points) {
            for (int i = 0; i < BmepPointCount; ++i) {
                points.set(0, i, row.entry, row.points[static_cast<size_t>(i)].rpm);
                points.set(1, i, row.entry, row.points[static_cast<size_t>(i)].bmep);
            }
        }
    }
    return tables;
}

const EngineTables& engineTables()
{
    // A local static is initialised once even when threads race to the first call; if the fill
    // throws, the next call tries again.
    static const EngineTables tables = FillChassisConstants();
    return tables;
}

} // namespace tw::engine
