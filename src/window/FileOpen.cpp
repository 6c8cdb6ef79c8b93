/*
 * Opens a setup file, chosen in a dialog or named by path, and swaps it in for the document being
 * edited. Control runs from the save question through reading the file and settling its mod to
 * loading that mod's data, and only then to the window. The detected mod goes into the document's
 * ModIndex early, because the loading steps read it there, so a failure after that point has to
 * put the earlier mod back. Faults in loading surface before the window changes; later ones are
 * rolled back from a snapshot.
 */
#include "window/FileCommands.h"

#include "catalogue/DataFiles.h"
#include "catalogue/ModCatalogue.h"
#include "window/DrivetrainSelectors.h"
#include "window/EditOptions.h"
#include "window/ModSelection.h"
#include "window/ValueDisplay.h"
#include "files/FileMessages.h"
#include "files/SetupFileRules.h"
#include "window/SetupLoader.h"
#include "window/WindowSnapshot.h"
#include "window/Directories.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "window/DocumentHistory.h"
#include "window/FormState.h"

#include <QComboBox>

namespace tw {

namespace {

// Everything an opened file brings, loaded and checked before the window is touched.
struct PreparedOpen
{
    catalogue::SetupData data;
    GearDataTable gears;
    int16_t formula = -1;
};

// Works for the mod in s.Document.ModIndex, so the detected mod must already be set there. The
// state is const and results go into p, so a throw from here leaves nothing to undo.
PreparedOpen prepareOpen(const FormState& s, const QString& programDir, const QString& fileTitle,
                         const SetupImage& buffer)
{
    PreparedOpen p;
    p.data = catalogue::LoadSetupData(programDir, s.Document.ModIndex);
    // LoadGearData gets a copy of the current table to work on; the document's own table is
    // replaced only in commitOpen.
    p.gears = s.Document.GearData;
    catalogue::LoadGearData(programDir, s.Document.ModIndex, p.gears);
    fileops::checkShowable(buffer, p.data.table, p.gears, s.Document.ModIndex);
    p.formula = fileops::formulaOfTitle(fileTitle);
    // Formula indexes count from 0: with three formulas 2 passes and 3 throws. commitOpen later
    // selects this index in the mod's formula list without another check.
    if (p.formula >= catalogue::formulas(s.Document.ModIndex).size())
        throw RangeError("formula digit beyond the mod's formulas");
    return p;
}

// The file's directory is the track; two levels above it is the player.
struct PathNames
{
    QString player;
    QString track;
};

// For P1/x/T1/file the track directory is P1/x/T1, which gives the track T1; two steps further up
// is P1, the player. The level between them is skipped.
PathNames playerAndTrack(const QString& path)
{
    const QString trackDir = paths::directoryOf(paths::normalize(path));
    const QString playerDir = paths::directoryOf(paths::directoryOf(trackDir));
    return {paths::fileName(playerDir), paths::fileName(trackDir)};
}

} // namespace

FileDialogRequest FileCommands::openRequest() const
{
    const FormState& s = m_ctx.state;
    FileDialogRequest request;
    request.filter = fileops::BuildOpenFilter(catalogue::installedModIndexes(s.InstallDir));
    // The filter entry is the formula index plus 2, while the file pattern below uses the index
    // plus 1: index 0 gives entry 2 and a pattern ending in 1.
    request.selectedFilter = s.Document.FormulaIndex + 2;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    request.initialName = paths::join(m_ctx.directories->SetupDirectory(), "*.*" + QString::number(s.Document.FormulaIndex + 1));
    return request;
}

void FileCommands::askSaveFirst()
{
    if (m_ctx.state.Document.isModified() && m_ctx.dialogs.askYesNo(fileops::messages::SaveFirst))
        MnuSave_Click();
}

// Nothing comes back both when the dialog was cancelled and when the file was refused;
// chosen.cancelled tells the two apart.
std::optional<SetupImage> FileCommands::pickSetupFile(FileDialogResult& chosen, const QString& title)
{
    FileDialogRequest request = openRequest();
    request.title = title;
    chosen = m_ctx.dialogs.openFile(request);
    if (chosen.cancelled)
        return std::nullopt;
    return readChosenFile(chosen);
}

std::optional<SetupImage> FileCommands::readChosenFile(const FileDialogResult& chosen)
{
    SetupImage buffer;
    if (!fileops::readSetupBuffer(chosen.path, buffer)) {
        m_ctx.dialogs.message(fileops::messages::NotASetupFile, MessageIcon::Information);
        return std::nullopt;
    }
    return buffer;
}

// The chassis code in the file's name decides first; the mod-year question comes up only when that
// code gives no mod, and closing it without a choice keeps the current mod. ModIndex may already
// be changed when this returns false, so the caller must restore it.
bool FileCommands::DetectModFromFile(const QString& fileTitle, const SetupImage& image)
{
    FormState& s = m_ctx.state;
    if (const std::optional<int16_t> mod = fileops::modOfChassisCode(fileops::chassisCodeOfTitle(fileTitle))) {
        s.Document.ModIndex = *mod;
    } else if (const std::optional<ModYearDialog> dialog = fileops::modYearDialogFor(image)) {
        if (const std::optional<int16_t> chosen = m_ctx.dialogs.chooseModYear(*dialog))
            s.Document.ModIndex = *chosen;
    }
    if (!catalogue::isModInstalled(s.InstallDir, s.Document.ModIndex)) {
        m_ctx.dialogs.message(fileops::messages::ModNotInstalled, MessageIcon::Warning);
        return false;
    }
    return true;
}

void FileCommands::MnuOpen_Click()
{
    m_ctx.state.trace("MnuOpen_Click");
    askSaveFirst();
    FileDialogResult chosen = m_ctx.dialogs.openFile(openRequest());
    if (!chosen.cancelled)
        openChosenFile(chosen);
}

// The path is wrapped as if a dialog had returned it, so both ways in share openChosenFile. The
// title is the file name alone, from which the mod, chassis and formula are worked out.
void FileCommands::openSetupFile(const QString& path)
{
    askSaveFirst();
    FileDialogResult chosen;
    chosen.cancelled = false;
    chosen.path = path;
    chosen.fileTitle = paths::fileName(path);
    openChosenFile(chosen);
}

// A file that is no setup file and a mod that is not installed have had their own message by the
// time this returns early. Other failures, whether thrown on the way or reported as false by
// commitOpen, end at the bottom with the earlier mod restored and the general message.
void FileCommands::openChosenFile(const FileDialogResult& chosen)
{
    FormState& s = m_ctx.state;
    const int16_t modBefore = s.Document.ModIndex;
    try {
        const std::optional<SetupImage> buffer = readChosenFile(chosen);
        if (!buffer)
            return;
        if (!DetectModFromFile(chosen.fileTitle, *buffer)) {
            s.Document.ModIndex = modBefore;
            return;
        }
        if (commitOpen(chosen.fileTitle, chosen.path, *buffer, modBefore))
            return;
    } catch (const std::exception&) {
        // Unreadable, 1 to 3 bytes, data files, gear sets, wings, formula: all the file's fault.
    }
    s.Document.ModIndex = modBefore;
    m_ctx.dialogs.beep();
    m_ctx.dialogs.message(fileops::messages::SomethingWrong, MessageIcon::Information);
}

// Takes over the prepared data and brings the controls in line with it. prepareOpen runs outside
// the try block, so its faults go straight to the caller, while a fault after the snapshot
// restores the window and returns false.
bool FileCommands::commitOpen(const QString& fileTitle, const QString& path, const SetupImage& buffer,
                              int16_t modBefore)
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    PreparedOpen p = prepareOpen(s, m_ctx.platform.programDirectory(), fileTitle, buffer);

    // The snapshot holds the mod the window still shows, not the one just detected.
    const int16_t mod = s.Document.ModIndex;
    s.Document.ModIndex = modBefore;
    WindowSnapshot before(m_ctx);
    s.Document.ModIndex = mod;
    try {
        s.Document.Image = buffer;
        s.ModSelectArmed = 0;
        showText(c.Combo2, catalogue::modName(mod));
        m_ctx.mods->ApplyModLayout(mod);
        s.ModSelectArmed = -1;
        // Text and tables must be in place before DecodeSetup and the refreshes that follow, which
        // bring the window up to the new setup.
        s.Document.SetupText = std::move(p.data.text);
        s.Document.SetupData = std::move(p.data.table);
        s.Document.GearData = p.gears;
        m_ctx.loader->DecodeSetup();
        m_ctx.drivetrain->FillDrivetrainSelectors();
        m_ctx.display->RefreshAllValues();
        s.Document.SetupFileName = fileTitle;
        m_ctx.display->ShowSetupFileName();

        refillList(c.Combo3, catalogue::chassisNames(mod));
        const QString code = fileops::chassisCodeOfTitle(fileTitle);
        // Stays 0 when no chassis code matches the file's, so the first chassis is then selected.
        // A match at 3 selects entry 0 and then 3; a match at 0 selects it once.
        int chassis = 0;
        for (int i = 0; i < s.ChassisCount; ++i)
            if (catalogue::chassisCode(mod, i) == code) {
                chassis = i;
                break;
            }
        // Entry 0 is selected on the way to a later match, as the list was always walked.
        if (chassis != 0)
            selectEntry(c.Combo3, 0);
        selectEntry(c.Combo3, chassis);

        // The formula names follow the mod, so the list is refilled before its entry is chosen.
        refillList(c.Combo6, catalogue::formulas(mod));
        s.Document.FormulaIndex = p.formula;
        selectEntry(c.Combo6, p.formula);

        const PathNames names = playerAndTrack(path);
        showText(c.Combo4, names.player);
        showText(c.Combo5, names.track);
        m_ctx.options->ShowSymmetryFromImage();
        // Comes after the selections, so that nothing they did to the document counts as an
        // unsaved change.
        s.Document.markUnchanged();
        // MnuSave_Click compares this stamp with the file at its target path to tell whether it
        // would overwrite this same file.
        s.DocumentFile = files::fileStamp(path);
        if (m_ctx.history)
            m_ctx.history->clear();
        return true;
    } catch (const std::exception&) {
        // The snapshot was taken with modBefore in ModIndex, so the window goes back to the mod it
        // showed; the false result makes the caller show the message.
        before.restore();
        return false;
    }
}

} // namespace tw
