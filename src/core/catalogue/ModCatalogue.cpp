/*
 * Holds the fixed table of mods and answers lookups in it by mod index, chassis index or code. The
 * public getters reach a row through mod() and a single car through chassisCell(), which do the
 * range checks, and turn the Latin-1 literals into new QStrings. The chassis index found here also
 * selects the engine entry and the setup file extension, so the order of the rows ties this table
 * to the engine data. The functions at the end combine the executable names with an installation
 * directory to find which mods are present, and look at the disk afresh on each call.
 */
#include "core/catalogue/ModCatalogue.h"

#include "core/platform/Errors.h"
#include "core/platform/Paths.h"

#include <array>
#include <vector>

namespace tw::catalogue {

namespace {

struct Chassis
{
    // Two letters, to which setupExtension adds the formula digit. A code is unique within its mod
    // but not across mods: bc is a Climax-engined car in 1966 and a Repco-engined one in 1969EX.
    const char* code;
    const char* name;
};

// One row of the catalogue. The pointers refer to string literals, so they stay valid for the
// whole run and nothing has to free them.
struct Mod
{
    const char* name;
    // Begins with a backslash because isModInstalled appends it straight to the directory.
    const char* executable;
    const char* defaultSetup;
    // Not unique to a mod: 1966, 1969, 1969EX and 1967F2 all name the 1965 file, so a change to
    // that file reaches all five. Gear data files are shared in the same way.
    const char* setupData;
    const char* gearData;
    std::array<const char*, FormulaCount> formulas;
    // The position in this list is the chassis index and, for the first formula, the engine entry.
    // Inserting a car in the middle would pair the later ones with the wrong engine rows, so a new
    // car belongs at the end together with a new engine row.
    std::vector<Chassis> chassis;
};

// The row position is the mod index, in the same order as DataSources in EngineTables.cpp. The
// table is built on the first call and never changed, so references and pointers into it remain
// valid.
const std::array<Mod, ModCount>& mods()
{
    static const std::array<Mod, ModCount> table{{
        {"1967",
         "\\kvo.exe",
         "67 Tunewright Default.kvdef",
         "67 Setup Data.ini",
         "67 Gear Data.ini",
         {"F1", "F2", "F3"},
         {{"bb", "Brabham BT24-Repco V8"},
          {"br", "BRM P115-BRM H16"},
          {"co", "Cooper T81-Maserati V12"},
          {"ea", "Eagle AAR103-Weslake V12"},
          {"fe", "Ferrari 312-Ferrari V12"},
          {"lo", "Lotus 49-Ford V8 DFV"},
          {"mu", "Honda RA300-Honda V12"}}},
        {"1965",
         "\\kvoc65.exe",
         "65 Tunewright Default.kvdef",
         "65 Setup Data.ini",
         "65 Gear Data.ini",
         {"F1", "F2", "F3"},
         {{"bb", "Brabham BT11-Climax V8"},
          {"br", "BRM P261-BRM V8"},
          {"co", "Cooper T77-Climax V8"},
          {"ea", "Brabham BT7-Climax V8"},
          {"fe", "Ferrari 1512-Ferrari V12"},
          {"lo", "Lotus 33-Climax V8"},
          {"mu", "Honda RA272-Honda V12"}}},
        {"1966",
         "\\kvoc66.exe",
         "66 Tunewright Default.kvdef",
         "65 Setup Data.ini",
         "65 Gear Data.ini",
         {"F1", "F2", "F3"},
         {{"bb", "Brabham BT19-Repco V8 3.0L"},
          {"bc", "Brabham BT11-Climax S4 2.5L"},
          {"bd", "Brabham BT11-Climax S4 2.7L"},
          {"be", "Brabham BT11-BRM V8 1.9L"},
          {"br", "BRM P83-BRM H16 3.0L"},
          {"bs", "BRM P261-BRM V8 2.1L"},
          {"co", "Cooper T81-Maserati V12 3.0L"},
          {"eb", "Eagle AAR102-Weslake V12 3.0L"},
          {"ea", "Eagle AAR101-Climax S4 2.7L"},
          {"fe", "Ferrari 312-Ferrari V12 3.0L"},
          {"ff", "Ferrari 246-Ferrari V6 2.4L"},
          {"mu", "Honda RA273-Honda V12 3.0L"},
          {"lo", "Lotus 43-BRM H16 3.0L"},
          {"lp", "Lotus 33-Climax V8 2.0L"},
          {"lq", "Lotus 33-BRM V8 1.9L"},
          {"mc", "McLaren M2B-Ford V8 3.0L"}}},
        {"1969",
         "\\kvoc69.exe",
         "69 Tunewright Default.kvdef",
         "65 Setup Data.ini",
         "65 Gear Data.ini",
         {"F1", "F2", "F3"},
         {{"bb", "Brabham BT26A-Ford V8 DFV"},
          {"br", "BRM P139-BRM V12"},
          {"co", "Lotus 63-Ford V8 DFV"},
          {"ea", "McLaren M7-Ford V8 DFV"},
          {"fe", "Ferrari 312--Ferrari V12"},
          {"lo", "Lotus 49B-Ford V8 DFV"},
          {"mu", "Matra MS80-Ford V8 DFV"}}},
        {"GT",
         "\\kvocGT.exe",
         "GT Tunewright Default.kvdef",
         "GT Setup Data.ini",
         "65 Gear Data.ini",
         {"P ", "AT", "BT"},
         {{"ga", "Ford MkIIB-Ford V8 7.0L"},
          {"gb", "Chaparral 2D-Chevrolet V8 7.0L"},
          {"gc", "Lola T70 MkIII-Chevrolet V8 5.4L"},
          {"gd", "Chaparral 2F-Chevrolet V8 7.0L"},
          {"ge", "Ferrari 330/P4-Ferrari V12 4.0L"},
          {"gf", "Ford MkIV-Ford V8 7.0L"},
          {"gg", "Mirage M1-Ford V8 5.7L"},
          {"gh", "Ford MkI-Ford V8 4.7L"},
          {"gi", "Porsche 910-Porsche F8 2.2L"}}},
        {"1969EX",
         "\\kvox69.exe",
         "69 Tunewright Default.kvdef",
         "65 Setup Data.ini",
         "65 Gear Data.ini",
         {"F1", "F2", "F3"},
         {{"bb", "Brabham BT26A-Ford V8 DFV"},
          {"br", "BRM P126/138/139-BRM V12"},
          {"co", "Lotus 63-Ford V8 2.8 L"},
          {"ea", "McLaren M7-Ford V8 DFV"},
          {"fe", "Ferrari 312--Ferrari V12"},
          {"lo", "Lotus 49B-Ford V8 DFV"},
          {"mu", "Matra MS80-Ford V8 DFV"},
          {"lp", "Lotus 49-Ford V8 DFV"},
          {"mv", "Matra MS84-Ford V8 2.8L"},
          {"mw", "Matra MS10-Ford V8 DFV"},
          {"bc", "Brabham BT20-Repco V8"},
          {"bd", "Brabham BT24-Repco V8"},
          {"cp", "Cooper T86B-Maserati V12"},
          {"eb", "Eagle AAR101-Climax S4 2.75L"},
          {"ec", "McLaren M9A-Ford V8 2.8L"}}},
        {"1967F2",
         "\\kvocF2.exe",
         "67 F2 Tunewright Default.kvdef",
         "65 Setup Data.ini",
         "65 Gear Data.ini",
         {"F2", "AT", "BT"},
         {{"bb", "Brabham BT23-Ford FVA"},
          {"lf", "Lola T100-Ford FVA"},
          {"lb", "Lola T100-BMW"},
          {"ea", "McLaren M4A-Ford FVA"},
          {"fe", "Ferrari 166--Ferrari V6"},
          {"lo", "Lotus 48-Ford FVA"},
          {"mu", "Matra MS5-Ford FVA"},
          {"co", "Cooper T84-Ford FVA"},
          {"ld", "Lotus 41B-Ford FVA"},
          {"bg", "Brabham BT14-Ford 1.56L LF"},
          {"pr", "Protos 16-Ford FVA"},
          {"ms", "Matra MS7-Ford FVA"}}},
        {"1971CA",
         "\\kvom71.exe",
         "71 CA Tunewright Default.kvdef",
         "71 CA Setup Data.ini",
         "65 Gear Data.ini",
         {"CA", "AT", "BT"},
         {{"ha", "McLaren M8B/C/E-Chev V8 7.6L"},
          {"hb", "McLaren M8D-Chev V8 7.6L"},
          {"hc", "Lola T260-Chev V8 7.9L"},
          {"hd", "Lola T222-Chev V8 7.6L"},
          {"he", "Ferrari 712M-Ferrari V12 6.9L"},
          {"hf", "McLaren M8F-Chev V8 8.1L"},
          {"hg", "Porsche 917/10-Porsche F12 5.0L"},
          {"hh", "Shadow MkII-Chev V8 7.6L"}}},
        {"1966CA",
         "\\kvom66.exe",
         "66 CA Tunewright Default.kvdef",
         "71 CA Setup Data.ini",
         "65 Gear Data.ini",
         {"CA", "AT", "BT"},
         {{"ka", "Chaparral 2E-Chev V8 327 cu in"},
          {"kb", "Huffaker Genie-Olds V8 271 cu in"},
          {"kc", "Lola T70 MkII-Chev V8 333 cu in"},
          {"kd", "Lola T70 MkII-Chev V8 359 cu in"},
          {"ke", "Lola T70 MkII-Ford V8 305 cu in"},
          {"kf", "Lola T70 MkII-Ford V8 426 cu in"},
          {"kg", "McLaren-Elva Mk1-Chev V8 327 cu in"},
          {"kh", "McLaren-Elva Mk2-Chev V8 333 cu in"},
          {"ki", "McLaren M1B-Chev V8 361 cu in"},
          {"kj", "McLaren-Elva Mk2 Ford V8 289 cu in"}}},
        {"1955",
         "\\kvoc55.exe",
         "55 Tunewright Default.kvdef",
         "55 Setup Data.ini",
         "65 Gear Data.ini",
         {"F1", "F2", "F3"},
         {{"ia", "Vanwall VW55-Alta S4"},
          {"ib", "Gordini T16-Gordini S6"},
          {"ic", "Connaught Type B-Connaught S4"},
          {"id", "Maserati 250F-Maserati S6"},
          {"ie", "Ferrari 555 Super Squalo-Ferrari S4"},
          {"if", "Lancia D50-Lancia V8"},
          {"ig", "Mercedes W196-Mercedes S8"},
          {"ih", "Mercedes W196SL-Mercedes S8"},
          {"ii", "Ferrari 625-Ferrari S4"}}},
        {"SCX",
         "\\kvoxsc.exe",
         "SCX Tunewright Default.kvdef",
         "SCX Setup Data.ini",
         "65 Gear Data.ini",
         {"P ", "AT", "BT"},
         {{"gk", "Ford MkIIB-Ford V8 7.0L"},
          {"gl", "Chaparral 2D-Chevrolet V8 7.0L"},
          {"gm", "Lola T70 MkIII-Chevrolet V8 5.4L"},
          {"gn", "Chaparral 2F-Chevrolet V8 7.0L"},
          {"go", "Ferrari 330/P4-Ferrari V12 4.0L"},
          {"gp", "Ford MkIV-Ford V8 7.0L"},
          {"gq", "Mirage M1-Ford V8 5.7L"},
          {"gr", "Ford MkI-Ford V8 4.7L"},
          {"gs", "Porsche 910-Porsche F8 2.2L"},
          {"gt", "Alfa Romeo T33-Alfa Romeo V8 2.0L"}}},
    }};
    return table;
}

// Checked access to a row. The getters that take a mod index come through here, directly or by way
// of another one, so a bad index ends in RangeError and not in a read past the array.
const Mod& mod(int index)
{
    if (!isValidMod(index))
        throw RangeError("mod index outside 0..10");
    return mods()[static_cast<size_t>(index)];
}

// The chassis table cell: empty beyond the mod's list, RangeError outside the 20 cells.
const Chassis* chassisCell(int modIndex, int chassis)
{
    const Mod& m = mod(modIndex);
    if (chassis < 0 || chassis >= ChassisCells)
        throw RangeError("chassis index outside the chassis table");
    // The 1967 mod has seven cars, so chassis 0 to 6 yield a cell, 7 to 19 a null pointer, and 20
    // throws. Callers must test the pointer before using it.
    return chassis < static_cast<int>(m.chassis.size()) ? &m.chassis[static_cast<size_t>(chassis)] : nullptr;
}

} // namespace

QString modName(int index)
{
    return QString::fromLatin1(mod(index).name);
}

// The comparison is exact and case-sensitive: 1969EX gives 5, while 1969ex gives nothing. An
// unknown name is an ordinary result here, unlike a bad index, which throws.
std::optional<int16_t> modIndexOf(const QString& name)
{
    for (int16_t i = 0; i < ModCount; ++i)
        if (name == QLatin1String(mods()[static_cast<size_t>(i)].name))
            return i;
    return std::nullopt;
}

QString executableName(int index)
{
    return QString::fromLatin1(mod(index).executable);
}
QString defaultSetupFileName(int index)
{
    return QString::fromLatin1(mod(index).defaultSetup);
}
QString setupDataFileName(int index)
{
    return QString::fromLatin1(mod(index).setupData);
}
QString gearDataFileName(int index)
{
    return QString::fromLatin1(mod(index).gearData);
}
int16_t chassisCount(int index)
{
    // The narrowing loses nothing, since the longest list, that of 1966, has 16 cars.
    return static_cast<int16_t>(mod(index).chassis.size());
}

QString chassisCode(int modIndex, int chassis)
{
    const Chassis* cell = chassisCell(modIndex, chassis);
    // An unused cell gives an empty string, so callers can walk all the cells of a mod without
    // knowing its count.
    return cell ? QString::fromLatin1(cell->code) : QString();
}

// Collects the codes of several mods without duplicates, in order of first appearance. Mods 0 and
// 1 use the same seven codes, so asking for both yields seven entries, not fourteen. Inside this
// function the name mods means the parameter and hides the table function.
QStringList chassisCodes(const std::vector<int16_t>& mods)
{
    QStringList codes;
    for (int16_t modIndex : mods)
        for (int i = 0; i < chassisCount(modIndex); ++i)
            if (!codes.contains(chassisCode(modIndex, i)))
                codes << chassisCode(modIndex, i);
    return codes;
}

// Finds the chassis index by a linear search with exact letter case. As no code occurs twice
// within a mod, the first hit is the only one. A bad mod index throws through chassisCount, even
// though an unknown code merely gives nothing.
std::optional<int16_t> chassisOfCode(int modIndex, const QString& code)
{
    for (int16_t i = 0; i < chassisCount(modIndex); ++i)
        if (chassisCode(modIndex, i) == code)
            return i;
    return std::nullopt;
}

QString chassisName(int modIndex, int chassis)
{
    const Chassis* cell = chassisCell(modIndex, chassis);
    return cell ? QString::fromLatin1(cell->name) : QString();
}

// Unlike chassisName, this covers used cells only, so the list has chassisCount entries and a
// position in it is a chassis index.
QStringList chassisNames(int index)
{
    QStringList names;
    for (const Chassis& c : mod(index).chassis)
        names << QString::fromLatin1(c.name);
    return names;
}

// The texts are passed on unchanged, including the trailing space in the "P " of GT and SCX; code
// that compares them has to allow for it.
QStringList formulas(int index)
{
    QStringList names;
    for (const char* f : mod(index).formulas)
        names << QString::fromLatin1(f);
    return names;
}

QString setupExtension(int modIndex, int chassis, int formula)
{
    // The formula is checked here because it goes into the text as a digit and no table access
    // would catch a bad value.
    if (formula < 0 || formula >= FormulaCount)
        throw RangeError("formula index outside 0..2");
    // Formulas count from 0 but the digit from 1: mod 0, chassis 3, formula 1 gives ea2. That is
    // three characters, the length splitLauncherPath cuts from the end of a path. For an unused
    // chassis cell just the digit remains.
    return chassisCode(modIndex, chassis) + QString::number(formula + 1);
}

// Maps a car and formula to the entry coordinate of the engine tables. In the first formula each
// chassis has its own entry; in the other two all cars of a mod share one engine, so chassis is
// ignored. The chassis is passed on unchecked and must be within 0 to 19, because 20 and 21 are
// taken by the shared engines.
int EngineEntry(int chassis, int formula)
{
    switch (formula) {
    case 0:
        return chassis;
    case 1:
        return 20;
    case 2:
        return 21;
    default:
        // Any other formula falls back to entry 0 without an error, where setupExtension throws.
        return 0;
    }
}

// The order in which installed mods are listed. A position in it is not a mod index: 1965 stands
// first but has index 1. A new mod needs an entry here, since installedModIndexes looks at no
// others; with too few initialisers the array would still compile and fill up with 0, which is the
// index of 1967.
const std::array<int16_t, ModCount>& displayOrder()
{
    static const std::array<int16_t, ModCount> order{Mod1965,   Mod1966,   Mod1967,   Mod1969, ModGT, Mod1969EX,
                                                     Mod1967F2, Mod1971CA, Mod1966CA, Mod1955, ModSCX};
    return order;
}

bool isModInstalled(const QString& installDir, int index)
{
    // Plain joining, with the separator supplied by the executable name: C:\kvo and \kvo.exe make
    // C:\kvo\kvo.exe. The directory is therefore expected without a slash at its end.
    return paths::anyEntryMatches(installDir + executableName(index));
}

// Tests each mod's executable in display order. The result is empty when none is found, and its
// values, not its positions, are the mod indexes.
std::vector<int16_t> installedModIndexes(const QString& installDir)
{
    std::vector<int16_t> installed;
    for (int16_t index : displayOrder())
        if (isModInstalled(installDir, index))
            installed.push_back(index);
    return installed;
}

// Names in the same order as installedModIndexes, so equal positions belong together as long as
// the directory does not change between the two calls.
QStringList installedMods(const QString& installDir)
{
    QStringList names;
    for (int16_t index : installedModIndexes(installDir))
        names << modName(index);
    return names;
}

} // namespace tw::catalogue
