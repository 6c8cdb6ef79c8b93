/*
 * Recognises setup files, names their mod, converts between the short and long formats and moves
 * slot values from an image into a table. Recognition goes from the signature to the chassis code
 * in the title, and for shared codes to the image's length and rear wing. The imports and the
 * format conversion change their target in place and may throw part way, whereas checkShowable
 * tries everything on its own copy first. The only state kept between calls is the lookup of
 * chassis codes.
 */
#include "core/files/SetupFileRules.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/editing/DrivetrainLists.h"
#include "core/platform/Numbers.h"
#include "core/setup/SetupCodec.h"
#include "core/setup/SetupFile.h"

#include <QHash>
#include <array>

namespace tw::fileops {

namespace {

struct CodeGroup
{
    const char* codes; // separated by blanks
    int16_t mod;
};

// In this order: the first group that holds the code decides.
constexpr std::array<CodeGroup, 8> ModCodes{{
    {"be bs ff lq mc", catalogue::Mod1966},
    {"ga gb gc gd ge gf gg gh gi", catalogue::ModGT},
    {"mv mw cp ec", catalogue::Mod1969EX},
    {"lf lb ld bg pr ms", catalogue::Mod1967F2},
    {"ha hb hc hd he hf hg hh", catalogue::Mod1971CA},
    {"ka kb kc kd ke kf kg kh ki kj", catalogue::Mod1966CA},
    {"ia ib ic id ie if ig ih ii", catalogue::Mod1955},
    {"gk gl gm gn go gp gq gr gs gt", catalogue::ModSCX},
}};

constexpr float NoWing = -1.0f;
constexpr float HighestNewFormatWing = 16.0f;
constexpr int TypedExtensionLength = 4; // "." and three characters

// The file stores some slots as integers and the rest as floats, but the table holds only floats;
// reading a slot with the wrong kind would turn its bytes into a meaningless number.
float readSlot(const SetupImage& image, int slot)
{
    const int offset = setupslots::SlotOffsetTable[static_cast<size_t>(slot)];
    return setupslots::isIntegerSlot(slot) ? static_cast<float>(image.readInteger(offset)) : image.readFloat(offset);
}

void readSlots(const SetupImage& image, SetupDataTable& table, int first, int last)
{
    for (int s = first; s <= last; ++s)
        slotRow(table, s).Current = readSlot(image, s);
}

void setBytes(SetupImage& image, int from, std::initializer_list<uint8_t> bytes)
{
    for (uint8_t b : bytes)
        image.writeByte(from++, b);
}

} // namespace

bool hasSetupSignature(const SetupImage& image)
{
    // Without this test the first readByte would raise on an empty image instead of answering
    // false.
    if (image.size() == 0)
        return false;
    for (int i = 0; i < format::SignatureLength; ++i)
        if (image.readByte(i) != static_cast<uint8_t>(format::Signature[i]))
            return false;
    return true;
}

bool readSetupBuffer(const QString& path, SetupImage& buffer)
{
    // Reading into a local image keeps the caller's buffer as it was when the read throws or the
    // file is too long. A file that reads well but has the wrong signature does replace it.
    SetupImage read;
    try {
        ReadSetupFile(path, read);
    } catch (const SetupFileError& error) {
        // Longer than either format: no setup file, however it starts.
        if (error.fault() != files::ReadFault::TooLarge)
            throw;
        return false;
    }
    buffer = read;
    return hasSetupSignature(buffer);
}

bool IsSetupFile(const QString& path)
{
    SetupImage buffer;
    return readSetupBuffer(path, buffer);
}

QString chassisCodeOfTitle(const QString& fileTitle)
{
    // "car.lo1" gives "lo": the last three characters are "lo1", and the final digit is left to
    // formulaOfTitle.
    return fileTitle.size() < 3 ? QString() : fileTitle.mid(fileTitle.size() - 3, 2);
}

std::optional<int16_t> modOfChassisCode(const QString& code)
{
    // Built once: a batch asks for every file.
    static const QHash<QString, int16_t> modOfCode = [] {
        QHash<QString, int16_t> mods;
        for (const CodeGroup& group : ModCodes)
            for (const QString& groupCode : QString::fromLatin1(group.codes).split(u' '))
                if (!mods.contains(groupCode)) // the first group that holds a code keeps it
                    mods.insert(groupCode, group.mod);
        return mods;
    }();
    const auto found = modOfCode.constFind(code);
    return found == modOfCode.cend() ? std::nullopt : std::optional<int16_t>(*found);
}

std::optional<ModYearDialog> modYearDialogFor(const SetupImage& image)
{
    if (!image.isLong())
        return ModYearDialog::OldFormat;
    // Read only after the length test above. A value of -1.0 or one from 0 to 16 asks the
    // new-format question; 17, -0.5 or NaN fails both tests and keeps the current mod.
    const float rearWing = image.readFloat(setupslots::SlotOffsetTable[setupslots::RearWingSlot]);
    if (rearWing == NoWing || (rearWing >= 0.0f && rearWing <= HighestNewFormatWing))
        return ModYearDialog::NewFormat;
    return std::nullopt;
}

QString BuildOpenFilter(const std::vector<int16_t>& mods)
{
    const QStringList codes = catalogue::chassisCodes(mods);
    // Code "lo" with end "1" adds "*.lo1;". The semicolon left at the end does no harm, since
    // toQtFilters skips empty patterns.
    const auto patterns = [&codes](const QString& end) {
        QString list;
        for (const QString& code : codes)
            list += "*." + code + end + ";";
        return list;
    };
    return "Kvo Setup Files (*.*)|" + patterns("*") + "|F1 Files (*.*1)|" + patterns("1") + "|F2 Files (*.*2)|" +
           patterns("2") + "|F3 Files (*.*3)|" + patterns("3") + "|All Files (*)|*";
}

int16_t formulaOfTitle(const QString& fileTitle)
{
    // The empty test must come first, because back() needs a character. A title ending in 2 gives
    // 1; one ending in 0 gives -1, the same answer as no digit.
    if (fileTitle.isEmpty() || !fileTitle.back().isDigit())
        return -1;
    return static_cast<int16_t>(fileTitle.back().digitValue() - 1);
}

SaveAsName saveAsName(const QString& chosenPath, const QString& chosenTitle, const QString& extension)
{
    SaveAsName name{chosenPath, chosenTitle};
    // The path alone decides, and the title is cut by the same length, so both must end alike.
    // With extension "lo2", "car.lo1" becomes "car.lo2", while "car.json" has no dot fourth from
    // the end and becomes "car.json.lo2".
    if (name.path.size() >= TypedExtensionLength && name.path.at(name.path.size() - TypedExtensionLength) == u'.') {
        name.path.chop(TypedExtensionLength);
        name.fileTitle.chop(TypedExtensionLength);
    }
    name.path += "." + extension;
    name.fileTitle += "." + extension;
    return name;
}

bool isDefaultSetupName(const QString& setupFileName)
{
    // Only the ending is compared, so a full path matches as well as a bare name.
    return setupFileName.endsWith(QLatin1String("kvdef"), Qt::CaseSensitive);
}

void convertFormat(SetupImage& image, int16_t modIndex, bool shortChosen)
{
    if (modIndex != catalogue::Mod1967 && modIndex != catalogue::Mod1965)
        return;
    if (shortChosen && image.isLong()) {
        image.resize(format::ShortLength);
        setBytes(image, 4, {3});
        setBytes(image, 8, {249, 0});
        // Without the two four-byte wings the three bytes of 32 start at 261; in the long form
        // they follow at 261 + 8 = 269.
        setBytes(image, 261, {32, 32, 32});
    } else if (!shortChosen && image.lastIndex() == format::ShortLength - 1) {
        // Only an image of exactly the short length gets here, so one that is long already keeps
        // its wings. It grows before the bytes are set, to give the wings room.
        image.resize(format::LongLength);
        setBytes(image, 4, {4});
        setBytes(image, 8, {1, 1});
        // Both wings -1.0: no wing.
        setBytes(image, 261, {0, 0, 128, 191, 0, 0, 128, 191, 32, 32, 32});
    }
}

void RefreshGearRatios(SetupDataTable& table, const GearDataTable& gears)
{
    for (int r = setupslots::FirstRatioSlot; r <= setupslots::LastRatioSlot; ++r) {
        const int32_t k = num::toInt32(slotRow(table, r + setupslots::RatioToIndexOffset).Current);
        slotRow(table, r).Current = gears.ratio(k);
    }
}

void importChassis(const SetupImage& image, SetupDataTable& table, int16_t modIndex)
{
    readSlots(image, table, 0, setupslots::ChassisHalfLast);
    // The mod alone decides whether the wings are read; the image's own length is not asked.
    if (!setupslots::modHasWingFields(modIndex))
        return;
    for (int s : {setupslots::FrontWingSlot, setupslots::RearWingSlot}) {
        const float wing = image.readFloat(setupslots::SlotOffsetTable[static_cast<size_t>(s)]);
        slotRow(table, s).Current = wing == NoWing ? 0.0f : wing;
    }
}

void importDrivetrain(const SetupImage& image, SetupDataTable& table, const GearDataTable& gears)
{
    readSlots(image, table, setupslots::DrivetrainHalfFirst, setupslots::DrivetrainHalfLast);
    for (int r = setupslots::FirstRatioSlot; r <= setupslots::LastRatioSlot; ++r) {
        const float ratio = slotRow(table, r).Current;
        float& index = slotRow(table, r + setupslots::RatioToIndexOffset).Current;
        // The comparison is exact: an index is trusted only when its gear set has the very ratio
        // the file stores. Otherwise the ratio wins and the index is searched for again.
        if (gears.ratio(num::toInt32(index)) == ratio)
            continue;
        // The gear table runs from the highest ratio down: the scan ends on the last set still at least
        // the file's ratio.
        for (int j = 0; j < setupslots::GearTableRows; ++j) {
            // With ratios 3.0, 2.8, 2.5 and 2.2, a file ratio of 2.6 ends on row 1 and 2.5 on row
            // 2; among equal ratios the last row wins. A ratio above the first row, or NaN, stops
            // the scan at once and leaves the file's index. The ratio slot stays as read.
            if (!(gears.ratio(j) >= ratio))
                break;
            index = static_cast<float>(j);
        }
    }
}

void checkDrivetrainFits(const SetupDataTable& table, const GearDataTable& gears)
{
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists)
        editing::drivetrainPosition(table, list, editing::drivetrainItemCount(table, list));
    // The differential's entries are gear sets: every one must be in the gear table.
    const editing::ListLimits differential = editing::drivetrainLimits(table, editing::drivetrainList(0));
    // Also called only for its exception; both ends of the range are included.
    for (int row = differential.lo; row <= differential.hi; ++row)
        gears.row(row);
}

// The table comes by value, so decoding writes to a copy and a failure leaves the caller's table
// untouched. Decoding must come first, since the fit check reads the values it puts there.
void checkShowable(const SetupImage& image, SetupDataTable table, const GearDataTable& gears, int16_t modIndex)
{
    decodeIntoTable(image, table, gears, modIndex);
    checkDrivetrainFits(table, gears);
}

} // namespace tw::fileops
