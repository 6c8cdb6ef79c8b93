/*
 * Moves setups between disk and the window: opening, saving, importing one half of another setup,
 * reverting, exporting a text report and leaving the program. Open, import, revert and exit first
 * let the user settle unsaved changes, and a new document is built aside and assigned only once it
 * has succeeded. Opens meet in openChosenFile and saves in writeSetup, which also keep
 * DocumentFile, the stamp of the file the document stands for, and the undo history in step.
 * Helpers that fail show their own message and return empty or false, so callers simply stop.
 */
#include "gui/window/FileCommands.h"

#include "gui/window/OpenSetup.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "core/document/SetupFileReading.h"
#include "core/files/FileMessages.h"
#include "core/files/ImportLimits.h"
#include "core/files/SetupFileRules.h"
#include "core/files/TextReport.h"
#include "core/platform/Files.h"
#include "core/platform/Numbers.h"
#include "core/platform/Paths.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "core/setup/SetupFile.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/MainMenu.h"
#include "gui/ui/ToolWindowPlacement.h"
#include "gui/window/Directories.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/EditOptions.h"
#include "gui/window/FormState.h"
#include "gui/window/InstallManager.h"
#include "gui/window/Render.h"
#include "gui/window/StatusLine.h"
#include "gui/window/UnsavedChanges.h"
#include "gui/window/ValueDisplay.h"

#include <QComboBox>
#include <QMainWindow>

namespace tw {

namespace msg = fileops::messages;

namespace {

// Divided by the screen's twips per pixel to get the offset: at 15 twips per pixel, 500 / 15 =
// 33.3, which makes 33 pixels.
constexpr float NewWindowOffsetTwips = 500.0f;

// The file's directory is the track; two levels above it is the player.
struct PathNames
{
    QString player;
    QString track;
};

// The user's own file's name to start from; a default's name would only be refused again.
QString saveAsInitialName(const SetupDocument& document, const QString& extension)
{
    if (document.SetupFileName.isEmpty() || fileops::isDefaultSetupName(document.SetupFileName))
        return "*." + extension;
    return document.SetupFileName;
}

// Goes by depth alone. For players/P/setups/T/file the directory is players/P/setups/T, so the
// track is T; two levels up is players/P, so the player is P. A file kept elsewhere gives whatever
// directory names stand at those levels.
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
    // FormulaIndex counts from 0, but the number that ends a setup's extension counts from 1:
    // index 0 selects filter 2 and gives the pattern *.*1 below.
    request.selectedFilter = s.Document.FormulaIndex + 2;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    request.initialName =
        paths::join(m_ctx.directories->SetupDirectory(), "*.*" + QString::number(s.Document.FormulaIndex + 1));
    return request;
}

bool FileCommands::saveFirstIfWanted()
{
    return settleUnsavedChanges(m_ctx);
}

std::optional<SetupImage> FileCommands::readChosenFile(const QString& path, bool forImport)
{
    // A non-empty image of the wrong size is still returned, so the caller has to pass it to
    // something that checks the size. An empty file is refused here with a message.
    document::SetupFileRead read = document::readSetupForOpening(path, paths::fileName(path));
    // A size that does not fit a mod is found by what reads the file for that mod.
    if (read.ok() || (read.reason == document::ReadReason::WrongSize && read.image.size() > 0))
        return std::move(read.image);
    // To an import, a file it cannot read is no setup file either.
    m_ctx.dialogs.show(forImport ? UserMessage{msg::NotASetupFile, MessageIcon::Information} : read.message);
    return std::nullopt;
}

std::optional<int16_t> FileCommands::modOfFile(const QString& fileTitle, const SetupImage& image)
{
    // The sources are tried in order: what the name and image decide, the mod on show, the answer
    // kept for a reload, and only then the user. An empty result means the user closed the
    // question, so callers stop without a further message.
    const document::ModCandidates candidates = document::modCandidates(fileTitle, image);
    if (candidates.decidedByCode())
        return candidates.mods.front();
    if (candidates.keepsShownMod)
        return m_ctx.state.Document.ModIndex;
    // The mod-year question was answered when the file was opened; a reload keeps that answer.
    if (m_reloadMod)
        return *m_reloadMod;
    // Closing the question without a choice cancels: the file would be read with another mod's limits.
    return m_ctx.dialogs.chooseModYear(*candidates.question);
}

// Tells the user itself when the mod is missing, so a caller only has to stop on false.
bool FileCommands::modIsInstalled(int16_t mod)
{
    if (catalogue::isModInstalled(m_ctx.state.InstallDir, mod))
        return true;
    m_ctx.dialogs.message(msg::ModNotInstalled, MessageIcon::Warning);
    return false;
}

void FileCommands::MnuOpen_Click()
{
    m_ctx.state.trace("MnuOpen_Click");
    // openChosenFile replaces the document without asking, so unsaved changes have to be settled
    // before it is reached.
    if (!saveFirstIfWanted())
        return;
    const FileDialogResult chosen = m_ctx.dialogs.openFile(openRequest());
    if (!chosen.cancelled)
        openChosenFile(chosen.path, chosen.fileTitle);
}

void FileCommands::openSetupFile(const QString& path)
{
    if (saveFirstIfWanted())
        openChosenFile(path, paths::fileName(path));
}

void FileCommands::reloadSetupFile(const QString& path)
{
    // The mod-year question was answered when the file was opened; a reload keeps that answer.
    m_reloadMod = m_ctx.state.Document.ModIndex;
    // Asks nothing about unsaved changes, unlike openSetupFile: the document on show is replaced
    // as soon as the file has been read.
    openChosenFile(path, paths::fileName(path));
    // The kept answer serves this one reload; left set, it would silently answer the mod-year
    // question for the next file opened.
    m_reloadMod.reset();
}

// Builds a document without touching the one in the window, which is why the compare command can
// use it too. An empty result has already been explained to the user, or follows from their
// closing the mod-year question.
std::optional<SetupDocument> FileCommands::openedDocument(const QString& path, const QString& fileTitle, ModCheck check)
{
    const document::SetupFileRead read = document::readSetupForOpening(path, fileTitle);
    if (!read.ok()) {
        m_ctx.dialogs.show(read.message);
        return std::nullopt;
    }
    const std::optional<int16_t> mod = modOfFile(fileTitle, read.image);
    if (!mod)
        return std::nullopt;
    // Only ModCheck::Installed hands over the installation directory; for a comparison openAsMod
    // gets none to check the mod against.
    const QString installDir = check == ModCheck::Installed ? m_ctx.state.InstallDir : QString();
    const document::OpenedFile opened = document::openAsMod(
        {m_ctx.platform.programDirectory(), installDir, fileTitle, read.image, *mod}, m_ctx.state.Document);
    if (!opened.document)
        m_ctx.dialogs.show(opened.message);
    return opened.document;
}

void FileCommands::openChosenFile(const QString& path, const QString& fileTitle)
{
    FormState& s = m_ctx.state;
    std::optional<SetupDocument> opened = openedDocument(path, fileTitle, ModCheck::Installed);
    if (!opened)
        return;
    // The first change to the window's state. A file that was refused or cancelled has returned
    // above, leaving the setup on show, its stamp and its history as they were.
    s.Document = std::move(*opened);
    render(m_ctx);
    const PathNames names = playerAndTrack(path);
    showText(m_ctx.controls.Combo4, names.player);
    showText(m_ctx.controls.Combo5, names.track);
    // The box's handler applies the options it excludes.
    m_ctx.options->ShowSymmetryFromImage();
    // save() compares this stamp with the file at its target path to tell saving a file over
    // itself from overwriting another one.
    s.DocumentFile = files::fileStamp(path);
    // Besides emptying the stack, this marks the running action as the start of a new history, so
    // record() does not push the open itself as an undo step.
    if (m_ctx.history)
        m_ctx.history->clear();
    if (m_ctx.openSetup)
        emit m_ctx.openSetup->setupOpened(path);
}

// An empty shortFormat comes from save(), a set one from saveAs(). On failure the document, its
// stamp and the history stay as they were, so the changes still count as unsaved.
bool FileCommands::writeSetup(const QString& path, const QString& fileTitle, std::optional<bool> shortFormat)
{
    FormState& s = m_ctx.state;
    const document::DocumentResult saved = document::saveSetup(s.Document, path, fileTitle, shortFormat);
    if (const UserMessage* failure = std::get_if<UserMessage>(&saved)) {
        m_ctx.dialogs.show(*failure);
        return false;
    }
    // Has to precede documentSaved(), which reads the document from the form state and copies it
    // into the neighbouring undo steps.
    s.Document = std::get<SetupDocument>(saved);
    s.DocumentFile = files::fileStamp(path);
    if (m_ctx.history)
        m_ctx.history->documentSaved();
    m_ctx.display->ShowSetupFileName();
    if (m_ctx.openSetup) {
        // Listeners get the bytes along with the path. If encoding gives a message instead, no
        // signal goes out, yet the save still counts as done.
        const auto written = document::encodedSetup(s.Document);
        if (const QByteArray* bytes = std::get_if<QByteArray>(&written))
            emit m_ctx.openSetup->setupSaved(path, *bytes);
    }
    return true;
}

bool FileCommands::save()
{
    FormState& s = m_ctx.state;
    // The default beside the program is never overwritten: the edits go to a file of the user's own.
    if (fileops::isDefaultSetupName(s.Document.SetupFileName))
        return saveAs();
    // Built from the selectors as they stand now, not from where the file was opened, so choosing
    // another track sends the same file name to another directory.
    const QString path = paths::join(m_ctx.directories->SetupDirectory(), s.Document.SetupFileName);
    // Saving a file over itself asks nothing; another file at that path (another player or track chosen
    // since, or a file that appeared there) is asked about.
    if (FileExists(path) && files::fileStamp(path) != s.DocumentFile && !m_ctx.dialogs.askYesNo(msg::Overwrite))
        return false;
    return writeSetup(path, s.Document.SetupFileName, std::nullopt);
}

void FileCommands::MnuSave_Click()
{
    m_ctx.state.trace("MnuSave_Click");
    save();
}

void FileCommands::MnuSaveAs_Click()
{
    m_ctx.state.trace("MnuSaveAs_Click");
    saveAs();
}

bool FileCommands::saveAs()
{
    FormState& s = m_ctx.state;
    // Chassis code plus formula number, the latter counted from 1 as in openRequest().
    const QString extension = catalogue::chassisCode(s.Document.ModIndex, s.Document.ChassisIndex) +
                              QString::number(s.Document.FormulaIndex + 1);
    FileDialogRequest request;
    request.filter = "." + extension;
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    request.initialName = paths::join(m_ctx.directories->SetupDirectory(), saveAsInitialName(s.Document, extension));
    const FileDialogResult chosen = m_ctx.dialogs.saveFile(request);
    if (chosen.cancelled)
        return false;
    const fileops::SaveAsName name = fileops::saveAsName(chosen.path, chosen.fileTitle, extension);
    // The dialog asked about the name as typed; a different name that exists is asked about here.
    if (name.path != chosen.path && FileExists(name.path) && !m_ctx.dialogs.askYesNo(msg::Overwrite))
        return false;
    return writeSetup(name.path, name.fileTitle, s.Document.ShortFormat);
}

void FileCommands::MnuShortFormat_Click()
{
    // Only marks the document. The choice reaches a file through saveAs(), which passes it to
    // writeSetup(); save() passes no format.
    m_ctx.state.Document.ShortFormat = true;
    showFormatChoice(m_ctx.controls, true);
}

void FileCommands::MnuLongFormat_Click()
{
    m_ctx.state.Document.ShortFormat = false;
    showFormatChoice(m_ctx.controls, false);
}

// Takes the chassis half of the chosen file when chassis is true, the drivetrain half when it is
// false.
void FileCommands::importHalf(bool chassis)
{
    FormState& s = m_ctx.state;
    if (!saveFirstIfWanted())
        return;
    FileDialogRequest request = openRequest();
    request.title = chassis ? QStringLiteral("Import Chassis") : QStringLiteral("Import Drivetrain");
    const FileDialogResult chosen = m_ctx.dialogs.openFile(request);
    if (chosen.cancelled)
        return;
    const std::optional<SetupImage> other = readChosenFile(chosen.path, true);
    if (!other)
        return;
    const document::DocumentResult imported = document::importHalf(s.Document, *other, chassis);
    if (const UserMessage* failure = std::get_if<UserMessage>(&imported)) {
        m_ctx.dialogs.show(*failure);
        return;
    }
    // The limits are applied to this copy, so the window never shows imported values that are
    // still out of range.
    SetupDocument document = std::get<SetupDocument>(imported);
    const std::vector<fileops::LimitedValue> limited =
        fileops::bringIntoLimits(document.SetupData, document.ModIndex, chassis);
    // A gear set brought within the limits takes its ratio with it.
    if (!chassis && !limited.empty())
        fileops::RefreshGearRatios(document.SetupData, document.GearData);
    s.Document = std::move(document);
    render(m_ctx);
    // Told after the render, so the adjusted values are already on show when the message names
    // them.
    if (!limited.empty())
        m_ctx.dialogs.message(fileops::limitedValuesMessage(limited), MessageIcon::Information);
}

void FileCommands::MnuImportChassis_Click()
{
    m_ctx.state.trace("MnuImportChassis_Click");
    importHalf(true);
}

void FileCommands::MnuImportDrivetrain_Click()
{
    m_ctx.state.trace("MnuImportDrivetrain_Click");
    importHalf(false);
}

void FileCommands::MnuReverse_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuReverse_Click");
    // Handled as an edit of the same setup: nothing is asked about unsaved changes, and
    // DocumentFile still names the file to save over.
    s.Document = document::reversed(s.Document);
    m_ctx.display->RefreshAllValues();
}

void FileCommands::MnuRevert_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuRevert_Click");
    if (!saveFirstIfWanted())
        return;
    // Optional so that it can be assigned inside the try and read after it. The catch ends the
    // program, so the code below it runs only with a result.
    std::optional<document::DocumentResult> reverted;
    try {
        reverted = document::revertedToDefault(s.Document, m_ctx.platform.programDirectory());
    } catch (const catalogue::StartingSetupError& error) {
        endProgram(m_ctx.dialogs, error.message());
    }
    if (const UserMessage* failure = std::get_if<UserMessage>(&*reverted)) {
        m_ctx.dialogs.show(*failure);
        return;
    }
    s.Document = std::get<SetupDocument>(*reverted);
    // The default now on show stands for no file of the user's, so a later save does not take a
    // file at the target path for the document's own.
    s.DocumentFile.reset();
    render(m_ctx);
    m_ctx.options->ShowSymmetryFromImage();
}

void FileCommands::MnuNew_Click()
{
    m_ctx.state.trace("MnuNew_Click");
    // This window makes room only once the new copy has started; after a failure it stays where it
    // is.
    if (!m_ctx.platform.startNewInstance()) {
        m_ctx.dialogs.message(msg::NewWindowFailed, MessageIcon::Warning);
        return;
    }
    const int dx = num::toInt32(NewWindowOffsetTwips / m_ctx.platform.twipsPerPixelX());
    const int dy = num::toInt32(NewWindowOffsetTwips / m_ctx.platform.twipsPerPixelY());
    // Out of the new copy's way, unless that would push it off the screen.
    moveIfRoom(*m_ctx.controls.window, QPoint(dx, dy), m_ctx.platform.availableScreenArea());
}

// Returns only when the user declined. Leaving goes through the ProgramEnd exception, so code
// after a call runs only if the program stays open.
void FileCommands::quitUnlessDeclined()
{
    if (!settleUnsavedChanges(m_ctx))
        return;
    // Written after the unsaved changes are settled, so an exit that is called off writes no
    // settings.
    m_ctx.installs->WriteProgramSettings();
    throw ProgramEnd{0};
}

void FileCommands::MnuExit_Click()
{
    m_ctx.state.trace("MnuExit_Click");
    quitUnlessDeclined();
}

bool FileCommands::QueryClose()
{
    m_ctx.state.trace("QueryClose");
    quitUnlessDeclined();
    // Reached only when the user declined, so the answer is that the window does not close.
    return false;
}

bool FileCommands::mayReplaceReport(const QString& path, const QByteArray& report)
{
    // An older report of the same name may be the only record of a setup since changed.
    const files::FileRead older = files::readFileAtMost(path, report.size());
    // Reading stops at the new report's size, since a longer file cannot be equal to it: with a
    // new report of 2000 bytes, an older one of 2500 gives TooLarge and counts as different. Any
    // other fault, such as no file being there, asks nothing.
    const bool differs = older ? older.bytes != report : older.fault == files::ReadFault::TooLarge;
    return !differs || m_ctx.dialogs.askYesNo(msg::replaceReport(path));
}

void FileCommands::MnuExport_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuExport_Click");
    const std::variant<QByteArray, UserMessage> report = document::textReport(s.Document);
    if (const UserMessage* failure = std::get_if<UserMessage>(&report)) {
        m_ctx.dialogs.show(*failure);
        return;
    }
    // Depends only on the program directory and the setup's file name, so setups of the same name
    // from two tracks share one report path. That is when the question below matters.
    const QString path = reportPath(m_ctx.platform.programDirectory(), s.Document.SetupFileName);
    if (!mayReplaceReport(path, std::get<QByteArray>(report)))
        return;
    if (!writeReportFile(path, std::get<QByteArray>(report))) {
        m_ctx.dialogs.message(msg::reportNotWrittenMessage(path), MessageIcon::Warning);
        return;
    }
    showReportWritten(m_ctx, path);
}

} // namespace tw
