/*
 * Carries out the commands that replace a whole document (open, save, import half, swap sides,
 * return to default) and produces the file bytes and the text report. Each command changes a copy
 * and returns that or a UserMessage, so the caller's document stays as it was on failure. Opening
 * and reverting share an order: check the image against the mod's tables, decode it into them,
 * then mark the result unchanged. Importing and reversing skip that last call. Saving encodes
 * first and touches the disk only if that worked.
 */
#include "core/document/SetupCommands.h"

#include "core/catalogue/DataFiles.h"
#include "core/catalogue/EngineTables.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/StartingSetup.h"
#include "core/editing/DrivetrainLists.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/files/TextReport.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/setup/SetupCodec.h"
#include "core/setup/SetupFile.h"

namespace tw::document {

namespace msg = fileops::messages;

namespace {

// Each list's position in the fill order; a position that shows a value also stores it, as a pick in the
// list would.
void selectDrivetrainPositions(SetupContent& content)
{
    // Count and position are worked out inside the loop, not beforehand, because storing one
    // list's selection writes to the SetupData that the following lists are read from. A negative
    // position is kept as it is and leaves the table alone.
    for (int index : editing::DrivetrainFillOrder) {
        const setupslots::DrivetrainList& list = editing::drivetrainList(index);
        const int count = editing::drivetrainItemCount(content.SetupData, list);
        const int position = editing::drivetrainPosition(content.SetupData, list, count);
        content.Drivetrain.position[static_cast<size_t>(index)] = position;
        if (position >= 0)
            editing::applyDrivetrainSelection(content.SetupData, list, position);
    }
}

// The image decoded into content's tables: values, drivetrain positions and the symmetry choice.
void decodeInto(SetupContent& content, const SetupImage& image)
{
    // content's GearData and ModIndex must already be those of the image's mod, since decoding
    // uses them. The list positions come last because they are derived from the decoded values.
    content.Image = image;
    content.AsymmetricChecked =
        decodeIntoTable(image, content.SetupData, content.GearData, content.ModIndex).asymmetricChecked;
    selectDrivetrainPositions(content);
}

UserMessage warningWithBeep(const QString& text)
{
    return {text, MessageIcon::Warning, {}, true};
}

} // namespace

ModData readModData(const QString& programDir, int16_t mod)
{
    // The gears start empty and are filled in place by the next call. Nothing is caught here, so a
    // failed load reaches the caller as an exception, whereas openSetup turns it into a message.
    ModData data{catalogue::loadSetupData(programDir, mod), {}};
    catalogue::loadGearData(programDir, mod, data.gears);
    return data;
}

DocumentResult openSetup(const OpenInput& input, const SetupDocument& current)
{
    // An empty installDir skips this check.
    if (!input.installDir.isEmpty() && !catalogue::isModInstalled(input.installDir, input.mod))
        return UserMessage{msg::ModNotInstalled, MessageIcon::Warning};
    try {
        SetupDocument opened = current;
        opened.ModIndex = input.mod;
        // Tables loaded beforehand spare reading the data files again. They must belong to
        // input.mod; nothing here compares the two.
        if (input.modData) {
            opened.SetupText = input.modData->setup.text;
            opened.SetupData = input.modData->setup.table;
            opened.GearData = input.modData->gears;
        } else {
            const catalogue::SetupData data = catalogue::loadSetupData(input.programDir, input.mod);
            opened.SetupText = data.text;
            opened.SetupData = data.table;
            catalogue::loadGearData(input.programDir, input.mod, opened.GearData);
        }
        // Needs the new mod's tables in place and has to come before decodeInto, which writes into
        // them.
        fileops::checkShowable(input.image, opened.SetupData, opened.GearData, input.mod);
        const int16_t formula = fileops::formulaOfTitle(input.fileTitle);
        // Formula indices start at 0: a mod with three formulas accepts 0 to 2, and 3 ends in the
        // message below.
        if (formula >= catalogue::formulas(input.mod).size())
            throw RangeError("formula digit beyond the mod's formulas");
        decodeInto(opened, input.image);

        // A chassis code the mod does not know falls back to chassis 0, while a formula out of
        // range refuses the file.
        opened.ChassisIndex =
            catalogue::chassisOfCode(input.mod, fileops::chassisCodeOfTitle(input.fileTitle)).value_or(0);
        opened.FormulaIndex = formula;
        opened.SetupFileName = input.fileTitle;
        opened.markUnchanged();
        return opened;
    } catch (const std::exception&) {
        // Unreadable data files, gear sets, wings, formula: all the file's fault.
        return UserMessage{msg::SomethingWrong, MessageIcon::Information, {}, true};
    }
}

std::variant<QByteArray, UserMessage> encodedSetup(const SetupDocument& document, std::optional<bool> shortFormat)
{
    // Table and image are copies because encoding refreshes the ratios in one and writes into the
    // other. The document's present image is the base that the values are written onto.
    SetupDataTable table = document.SetupData;
    SetupImage image = document.Image;
    try {
        fileops::RefreshGearRatios(table, document.GearData);
        EncodeSetup(image, table, document.SetupText, document.Drivetrain, document.AsymmetricChecked,
                    document.ModIndex);
        // Without a value the image keeps the format it has. Conversion works on the finished
        // image, so it follows the encoding.
        if (shortFormat)
            fileops::convertFormat(image, document.ModIndex, *shortFormat);
    } catch (const std::exception&) {
        return warningWithBeep(msg::SaveBadGearSet);
    }
    return image.bytes();
}

DocumentResult saveSetup(const SetupDocument& document, const QString& path, const QString& fileTitle,
                         std::optional<bool> shortFormat)
{
    const std::variant<QByteArray, UserMessage> encoded = encodedSetup(document, shortFormat);
    if (const UserMessage* failure = std::get_if<UserMessage>(&encoded))
        return *failure;
    // Rebuilt from the encoded bytes, so the image stored in the saved document is the very one
    // written to the file.
    const SetupImage image(std::get<QByteArray>(encoded));
    if (!WriteSetupFile(path, image))
        return warningWithBeep(msg::saveNotWritten(path));
    // Copied only after the write succeeded. The ratio refresh needs no try of its own:
    // encodedSetup has already made the same call on the same data.
    SetupDocument saved = document;
    // The ratios as written, so that the document and the file agree.
    fileops::RefreshGearRatios(saved.SetupData, saved.GearData);
    saved.Image = image;
    saved.SetupFileName = fileTitle;
    saved.markUnchanged();
    return saved;
}

DocumentResult importHalf(const SetupDocument& document, const SetupImage& other, bool chassis)
{
    SetupDocument imported = document;
    try {
        if (chassis) {
            fileops::importChassis(other, imported.SetupData, imported.ModIndex);
        } else {
            // The fit check looks at the imported values, and only values that pass are turned
            // into list positions. A throw midway leaves a half-changed copy, which is dropped.
            fileops::importDrivetrain(other, imported.SetupData, imported.GearData);
            fileops::checkDrivetrainFits(imported.SetupData, imported.GearData);
            selectDrivetrainPositions(imported);
        }
    } catch (const std::exception&) {
        return warningWithBeep(chassis ? msg::IncompatibleChassis : msg::IncompatibleDrivetrain);
    }
    // The whole image is replaced although only half the values came over; the kept half lives in
    // SetupData and is written into this image by encodedSetup.
    imported.Image = other;
    // The next Save writes the imported file's format: Save As offers the same.
    imported.ShortFormat = !other.isLong();
    return imported;
}

SetupDocument reversed(const SetupDocument& document)
{
    SetupDocument result = document;
    // Corner slots come in neighbouring pairs starting at 0, and the loop ends at the first slot
    // that is not a corner. Only Current is swapped, so limits stay with their slot: 24 and 26 in
    // slots 0 and 1 become 26 and 24.
    for (int left = 0; setupslots::isCornerSlot(left); left += 2)
        std::swap(slotRow(result.SetupData, left).Current, slotRow(result.SetupData, left + 1).Current);
    return result;
}

DocumentResult revertedToDefault(const SetupDocument& document, const QString& programDir)
{
    SetupImage image;
    // A missing default ends the program: StartingSetupError goes to the caller.
    const QString name = catalogue::loadDefaultSetup(programDir, document.ModIndex, image);
    // Chassis and formula carry over from the document; the default file supplies the image,
    // values, list positions, symmetry choice and name.
    SetupDocument reverted = document;
    try {
        // A default file the user replaced may not fit the mod.
        fileops::checkShowable(image, reverted.SetupData, reverted.GearData, reverted.ModIndex);
        decodeInto(reverted, image);
    } catch (const std::exception&) {
        return UserMessage{msg::DefaultSetupDamaged, MessageIcon::Critical};
    }
    reverted.SetupFileName = name;
    reverted.markUnchanged();
    return reverted;
}

std::variant<QByteArray, UserMessage> textReport(const SetupDocument& document)
{
    TextReportInput input;
    input.SetupFileName = document.SetupFileName;
    input.modName = catalogue::modName(document.ModIndex);
    input.chassisName = catalogue::chassisName(document.ModIndex, document.ChassisIndex);
    input.FormulaIndex = document.FormulaIndex;
    input.ModIndex = document.ModIndex;
    input.ChassisIndex = document.ChassisIndex;
    // Only RangeError becomes a message here; other exceptions pass to the caller, unlike in the
    // commands above that catch every std::exception.
    try {
        // The gear count depends on chassis and formula as well as the mod, so it is looked up for
        // this combination.
        input.GearCount = num::toInt32(engine::chassisConstant(
            engine::GearCount, catalogue::EngineEntry(document.ChassisIndex, document.FormulaIndex),
            document.ModIndex));
        input.values = slotValues(document.SetupData);
        return buildTextReport(input, document.GearData);
    } catch (const RangeError&) {
        return UserMessage{msg::reportBadGearSetMessage(), MessageIcon::Warning};
    }
}

} // namespace tw::document
