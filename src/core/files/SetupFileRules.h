// The rules behind the file commands, over plain values: recognising a setup file and its mod, the
// open dialog's filter, the name Save As writes, the short/long conversion, refreshing the gear ratios
// from the gear sets, and the two imports. Nothing here touches a widget; the commands in
// FileCommands apply the results to the window.
#pragma once

#include "core/platform/Dialogs.h"
#include "core/setup/SetupImage.h"
#include "core/setup/SetupTables.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::fileops {

// Bytes 0..3 are P, G, T, S. An empty image is not a setup file; one of 1 to 3 bytes raises RangeError.
bool hasSetupSignature(const SetupImage& image);
// Reads the whole file into buffer (as ReadSetupFile does) and tests its signature; false for a file
// longer than the long format. SetupFileError for an unreadable file, RangeError for a file of 1 to 3
// bytes.
bool readSetupBuffer(const QString& path, SetupImage& buffer);
bool IsSetupFile(const QString& path);

// The two characters third and second from the end of a file title (the chassis code); empty when the
// title is shorter than three characters.
QString chassisCodeOfTitle(const QString& fileTitle);
// The mod that a chassis code belongs to alone (exact letter case); nothing for the shared codes.
std::optional<int16_t> modOfChassisCode(const QString& code);
// Which mod-year dialog a file of a shared chassis code needs; nothing when a long file's rear wing
// says it keeps the current mod.
std::optional<ModYearDialog> modYearDialogFor(const SetupImage& image);

// The open dialog's filter: all setups, then those of formula 1, 2 and 3, each listing the extensions of
// every chassis code of the given mods once, and last all files.
QString BuildOpenFilter(const std::vector<int16_t>& mods);

// The formula index that the title's last character names (digit - 1); -1 when it is not a digit.
int16_t formulaOfTitle(const QString& fileTitle);

// Save As: the chosen path and title with a typed three-character extension dropped and the program's
// extension ("." + code + digit) appended.
struct SaveAsName
{
    QString path;
    QString fileTitle;
};
SaveAsName saveAsName(const QString& chosenPath, const QString& chosenTitle, const QString& extension);

// True for the names of the default setups, which Save never overwrites.
bool isDefaultSetupName(const QString& setupFileName);

// Save As between the formats for 1965 and 1967: a long image becomes short when short is chosen, a
// short one long when long is chosen. Other mods and other cases keep the image as it is.
void convertFormat(SetupImage& image, int16_t modIndex, bool shortChosen);

// Every ratio slot 35..41 takes the RatioValue of the gear set its index slot names. RangeError when an
// index lies outside 0..89; the table may then be partly written, so callers pass a copy.
void RefreshGearRatios(SetupDataTable& table, const GearDataTable& gears);

// The chassis half of image read into table (slots 0..32, and the wings for mods whose files carry
// them, -1.0 taken as 0.0). RangeError when a field lies outside the image.
void importChassis(const SetupImage& image, SetupDataTable& table, int16_t modIndex);
// The drivetrain half (slots 35..51) read into table, with each gear-set index that disagrees with its
// ratio found again by comparing the ratios as they are. RangeError for a field outside the image or a
// gear-set index outside 0..89.
void importDrivetrain(const SetupImage& image, SetupDataTable& table, const GearDataTable& gears);

// Throws when a drivetrain list cannot show the table's values (a position outside its list, a gear
// set outside the table): what filling the drivetrain selectors would raise, found before any control
// is touched.
void checkDrivetrainFits(const SetupDataTable& table, const GearDataTable& gears);
// Throws when image cannot be shown with a mod's tables: it does not decode (a field outside it, a
// gear-set index outside the gear table) or a drivetrain list cannot show one of its values.
void checkShowable(const SetupImage& image, SetupDataTable table, const GearDataTable& gears, int16_t modIndex);

} // namespace tw::fileops
