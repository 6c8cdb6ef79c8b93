/*
 * Turns a file the user names into the edited document, or into a separate document to compare
 * with. Open, a dropped file and a reload all end in openChosenFile, which has openedDocument read
 * the file, settle its mod through modOfFile and decode it for that mod, and only then replaces
 * the document in the shared state. chooseOtherSetup takes the same decoding path but hands its
 * result back. An empty result means that a message was shown or the user cancelled, so callers
 * simply return.
 */
#include "gui/window/OpenCommands.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "core/document/SetupFileReading.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/Directories.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/EditOptions.h"
#include "gui/window/FormState.h"
#include "gui/window/Render.h"
#include "gui/window/SaveCommands.h"

#include <QComboBox>

namespace tw {

namespace msg = fileops::messages;

namespace {

// The file's directory is the track; two levels above it is the player.
struct PathNames
{
    QString player;
    QString track;
};

// For root/Player1/Setups/TrackA/file the file's directory is root/Player1/Setups/TrackA, which
// gives the track TrackA; going up twice from there gives root/Player1 and so the player Player1.
PathNames playerAndTrack(const QString& path)
{
    const QString trackDir = paths::directoryOf(paths::normalize(path));
    const QString playerDir = paths::directoryOf(paths::directoryOf(trackDir));
    return {paths::fileName(playerDir), paths::fileName(trackDir)};
}

} // namespace

FileDialogRequest OpenCommands::openRequest() const
{
    const FormState& s = m_with.state;
    FileDialogRequest request;
    request.filter = fileops::BuildOpenFilter(catalogue::installedModIndexes(s.InstallDir));
    // FormulaIndex counts from 0: index 0 selects filter 2 here, while the name pattern below ends
    // in 1.
    request.selectedFilter = s.Document.FormulaIndex + 2;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    // Index 2 gives the pattern *.*3. SaveCommands::saveAs ends its extension with the same number
    // after the chassis code, so the pattern matches the current formula's files of every chassis.
    request.initialName =
        paths::join(m_with.directories.SetupDirectory(), "*.*" + QString::number(s.Document.FormulaIndex + 1));
    return request;
}

std::optional<SetupImage> OpenCommands::readChosenFile(const QString& path, bool forImport)
{
    // A WrongSize read that still carries bytes counts as a success here, whereas openedDocument
    // turns down every read that is not ok.
    document::SetupFileRead read = document::readSetupForOpening(path, paths::fileName(path));
    // A size that does not fit a mod is found by what reads the file for that mod.
    if (read.ok() || (read.reason == document::ReadReason::WrongSize && read.image.size() > 0))
        return std::move(read.image);
    // To an import, a file it cannot read is no setup file either.
    m_with.dialogs.show(forImport ? UserMessage{msg::NotASetupFile, MessageIcon::Information} : read.message);
    return std::nullopt;
}

std::optional<int16_t> OpenCommands::modOfFile(const QString& fileTitle, const SetupImage& image)
{
    const document::ModCandidates candidates = document::modCandidates(fileTitle, image);
    // This comes before the kept mod of a reload, so a file whose candidates are decided by code
    // gets that mod even while reloading.
    if (candidates.decidedByCode())
        return candidates.mods.front();
    if (candidates.keepsShownMod)
        return m_with.state.Document.ModIndex;
    // The mod-year question was answered when the file was opened; a reload keeps that answer.
    if (m_reloadMod)
        return *m_reloadMod;
    // Closing the question without a choice cancels: the file would be read with another mod's limits.
    return m_with.dialogs.chooseModYear(*candidates.question);
}

bool OpenCommands::modIsInstalled(int16_t mod)
{
    if (catalogue::isModInstalled(m_with.state.InstallDir, mod))
        return true;
    m_with.dialogs.message(msg::ModNotInstalled, MessageIcon::Warning);
    return false;
}

void OpenCommands::MnuOpen_Click()
{
    m_with.state.trace("MnuOpen_Click");
    // True also when nothing was unsaved or the user declined to save; false when the question was
    // cancelled or the document is still modified after the save.
    if (!m_with.saving.saveFirstIfWanted())
        return;
    const FileDialogResult chosen = m_with.dialogs.openFile(openRequest());
    if (!chosen.cancelled)
        openChosenFile(chosen.path, chosen.fileTitle);
}

void OpenCommands::openSetupFile(const QString& path)
{
    if (m_with.saving.saveFirstIfWanted())
        openChosenFile(path, paths::fileName(path));
}

void OpenCommands::reloadSetupFile(const QString& path)
{
    // The mod-year question was answered when the file was opened; a reload keeps that answer.
    m_reloadMod = m_with.state.Document.ModIndex;
    openChosenFile(path, paths::fileName(path));
    // Left set, it would answer the mod-year question for the next file opened the ordinary way.
    m_reloadMod.reset();
}

std::optional<SetupDocument> OpenCommands::openedDocument(const QString& path, const QString& fileTitle, ModCheck check)
{
    const document::SetupFileRead read = document::readSetupForOpening(path, fileTitle);
    if (!read.ok()) {
        m_with.dialogs.show(read.message);
        return std::nullopt;
    }
    const std::optional<int16_t> mod = modOfFile(fileTitle, read.image);
    if (!mod)
        return std::nullopt;
    // The only effect of check: with ModCheck::Any no installation directory is handed on to
    // openAsMod.
    const QString installDir = check == ModCheck::Installed ? m_with.state.InstallDir : QString();
    const document::OpenedFile opened = document::openAsMod(
        {m_with.platform.programDirectory(), installDir, fileTitle, read.image, *mod}, m_with.state.Document);
    if (!opened.document)
        m_with.dialogs.show(opened.message);
    return opened.document;
}

void OpenCommands::openChosenFile(const QString& path, const QString& fileTitle)
{
    FormState& s = m_with.state;
    // Held in a local until it is complete, so a cancelled question or a failed read leaves the
    // shown setup in place.
    std::optional<SetupDocument> opened = openedDocument(path, fileTitle, ModCheck::Installed);
    if (!opened)
        return;
    // Has to come before render, which reads the document from the state.
    s.Document = std::move(*opened);
    render({m_with.state, m_with.controls, m_with.platform, m_with.display, m_with.charts});
    const PathNames names = playerAndTrack(path);
    // The player and track come from the path, not from the document. Save writes to the folder
    // these two lists name, so they must follow the file just opened.
    showText(m_with.controls.Combo4, names.player);
    showText(m_with.controls.Combo5, names.track);
    // The box's handler applies the options it excludes.
    m_with.options.ShowSymmetryFromImage();
    // save() compares this stamp with the file at its target path and skips the overwrite question
    // when the two are equal.
    s.DocumentFile = files::fileStamp(path);
    if (m_with.history)
        m_with.history->clear();
    // Emitted last, when the document, the lists, the stamp and the history already belong to the
    // new file.
    if (m_with.openSetup)
        emit m_with.openSetup->setupOpened(path);
}

// Unlike opening a file, this does not clear the history, change the Player and Track lists or
// emit setupOpened.
void OpenCommands::MnuRevert_Click()
{
    FormState& s = m_with.state;
    s.trace("MnuRevert_Click");
    if (!m_with.saving.saveFirstIfWanted())
        return;
    std::optional<document::DocumentResult> reverted;
    try {
        reverted = document::revertedToDefault(s.Document, m_with.platform.programDirectory());
    } catch (const catalogue::StartingSetupError& error) {
        // The code below dereferences reverted, which is still empty here, so it relies on
        // endProgram not returning.
        endProgram(m_with.dialogs, error.message());
    }
    if (const UserMessage* failure = std::get_if<UserMessage>(&*reverted)) {
        m_with.dialogs.show(*failure);
        return;
    }
    s.Document = std::get<SetupDocument>(*reverted);
    // Without a stamp, a file already at save()'s target path counts as another file, and the user
    // is asked before it is replaced.
    s.DocumentFile.reset();
    render({m_with.state, m_with.controls, m_with.platform, m_with.display, m_with.charts});
    m_with.options.ShowSymmetryFromImage();
}

std::optional<OtherSetup> OpenCommands::chooseOtherSetup()
{
    m_with.state.trace("MnuCompare_Click");
    // No save question comes first, because the edited document is not replaced.
    const FileDialogResult chosen = m_with.dialogs.openFile(openRequest());
    if (chosen.cancelled)
        return std::nullopt;
    // Any mod the program has data for can be compared; only the edited setup must be installed.
    std::optional<SetupDocument> opened = openedDocument(chosen.path, chosen.fileTitle, ModCheck::Any);
    if (!opened)
        return std::nullopt;
    return OtherSetup{std::move(*opened), chosen.fileTitle};
}

} // namespace tw
