// The program's fixed knowledge of the eleven mods of the simulator: names, executables, the data and
// default files of each, chassis codes and names, formulas, and which mods are installed in a directory.
// Every other part names a mod only by its ModIndex and looks the rest up here.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::catalogue {

constexpr int ModCount = 11;
constexpr int ChassisCells = 20; // cells per mod in the chassis tables; the unused ones are empty
constexpr int FormulaCount = 3;

enum ModIndex : int16_t {
    Mod1967 = 0,
    Mod1965,
    Mod1966,
    Mod1969,
    ModGT,
    Mod1969EX,
    Mod1967F2,
    Mod1971CA,
    Mod1966CA,
    Mod1955,
    ModSCX
};

constexpr bool isValidMod(int mod)
{
    return mod >= 0 && mod < ModCount;
}

// Lookups take a valid ModIndex (0..10) and, where named, a chassis or formula index in range; out of
// range they throw RangeError.
QString modName(int mod);
std::optional<int16_t> modIndexOf(const QString& name); // exact, case-sensitive
QString executableName(int mod);                        // begins with a backslash: "\kvo.exe"
QString defaultSetupFileName(int mod);
QString setupDataFileName(int mod);
QString gearDataFileName(int mod);
int16_t chassisCount(int mod);
QString chassisCode(int mod, int chassis); // empty for cells beyond the mod's chassis
QString chassisName(int mod, int chassis);
// The chassis codes of the mods, each once, in the order of the mods and their chassis.
QStringList chassisCodes(const std::vector<int16_t>& mods);
// The mod's chassis with this code; nothing when the mod has no such chassis.
std::optional<int16_t> chassisOfCode(int mod, const QString& code);
QStringList chassisNames(int mod); // the mod's chassis in index order, ChassisCount entries
QStringList formulas(int mod);
// Chassis code and the digit formula + 1, no dot: "lo1".
QString setupExtension(int mod, int chassis, int formula);
// The engine a car uses: its own for the first formula, the mod's shared entries 20 and 21 for the
// second and third, 0 for anything else.
int EngineEntry(int chassis, int formula);

// The mods in the order the Mod selector lists them (not the ModIndex order).
const std::array<int16_t, ModCount>& displayOrder();
// The installation directory followed directly by the mod's executable exists (any letter case).
bool isModInstalled(const QString& installDir, int mod);
// The installed mods in display order, as indexes and as names; may be empty.
std::vector<int16_t> installedModIndexes(const QString& installDir);
QStringList installedMods(const QString& installDir);

} // namespace tw::catalogue
