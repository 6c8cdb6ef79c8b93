/*
 * Writes the document back to disk, over its own file or under a new name, and keeps the short or
 * long format choice. Both save commands settle the path and any overwrite question first and then
 * meet in writeSetup, which encodes copies and lets the document take them only once the file is
 * written. The file stamp recorded there is what the next Save relies on to recognise its own
 * file.
 */
#include "window/FileCommands.h"

#include "catalogue/ModCatalogue.h"
#include "window/DrivetrainSelectors.h"
#include "window/ValueDisplay.h"
#include "files/FileMessages.h"
#include "files/SetupFileRules.h"
#include "window/Directories.h"
#include "platform/Paths.h"
#include "setup/SetupCodec.h"
#include "setup/SetupFile.h"
#include "ui/MainMenu.h"
#include "ui/FormControls.h"
#include "window/DocumentHistory.h"
#include "window/FormState.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

namespace tw {

namespace {

// The chassis code followed by the formula number counted from 1: code abc with FormulaIndex 2
// gives abc3.
QString currentExtension(const FormState& s, const FormControls& c)
{
    return catalogue::chassisCode(s.Document.ModIndex, s.Document.ChassisIndex) + QString::number(s.Document.FormulaIndex + 1);
}

} // namespace

void FileCommands::saveFailed(const QString& text)
{
    m_ctx.dialogs.beep();
    m_ctx.dialogs.message(text, MessageIcon::Warning);
}

// Table and image are copies, so a gear set that cannot be encoded or a failed write leaves the
// document as it was and still modified if it was before.
bool FileCommands::writeSetup(const QString& path, const QString& fileTitle, std::optional<bool> shortChosen)
{
    FormState& s = m_ctx.state;
    SetupDataTable table = s.Document.SetupData;
    SetupImage image = s.Document.Image;
    try {
        // The ratios are refreshed in the table before EncodeSetup takes that table to build the
        // image.
        fileops::RefreshGearRatios(table, s.Document.GearData);
        EncodeSetup(image, table, s.Document.SetupText, s.Document.Drivetrain, s.Document.AsymmetricChecked,
                    s.Document.ModIndex);
        // Save passes no format, so no conversion is done; Save As passes the document's choice.
        if (shortChosen)
            fileops::convertFormat(image, s.Document.ModIndex, *shortChosen);
    } catch (const std::exception&) {
        saveFailed(fileops::messages::SaveBadGearSet);
        return false;
    }
    if (!WriteSetupFile(path, image)) {
        saveFailed(fileops::messages::saveNotWritten(path));
        return false;
    }
    s.Document.SetupData = std::move(table);
    s.Document.Image = std::move(image);
    s.Document.SetupFileName = fileTitle;
    s.Document.markUnchanged();
    // Taken after the write, so a following Save to the same path finds an equal stamp and asks
    // nothing.
    s.DocumentFile = files::fileStamp(path);
    if (m_ctx.history)
        m_ctx.history->documentSaved();
    return true;
}

void FileCommands::MnuSave_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuSave_Click");
    // A default setup is refused before any path is built; the user has to give it a name through
    // Save As.
    if (fileops::isDefaultSetupName(s.Document.SetupFileName)) {
        m_ctx.dialogs.message(fileops::messages::DefaultNotOverwritten, MessageIcon::Information);
        return;
    }
    // The directory comes from the current selection and not from where the file was opened, so
    // the same name can point to a different file.
    const QString path = paths::join(m_ctx.directories->SetupDirectory(), s.Document.SetupFileName);
    // Saving a file over itself asks nothing; another file at that path (another player or track chosen
    // since, or a file that appeared there) is asked about.
    if (FileExists(path) && files::fileStamp(path) != s.DocumentFile &&
        !m_ctx.dialogs.askYesNo(fileops::messages::Overwrite))
        return;
    writeSetup(path, s.Document.SetupFileName, std::nullopt);
}

void FileCommands::MnuSaveAs_Click()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    s.trace("MnuSaveAs_Click");
    const QString extension = currentExtension(s, c);
    FileDialogRequest request;
    request.filter = "." + extension;
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    request.initialName = paths::join(m_ctx.directories->SetupDirectory(), "*." + extension);
    const FileDialogResult chosen = m_ctx.dialogs.saveFile(request);
    if (chosen.cancelled)
        return;
    const fileops::SaveAsName name = fileops::saveAsName(chosen.path, chosen.fileTitle, extension);
    // The dialog asked about the name as typed; a different name that exists is asked about here.
    if (name.path != chosen.path && FileExists(name.path) && !m_ctx.dialogs.askYesNo(fileops::messages::Overwrite))
        return;
    if (!writeSetup(name.path, name.fileTitle, s.Document.ShortFormat))
        return;
    // Needed here because Save As can change the name; Save keeps the one already shown.
    m_ctx.display->ShowSetupFileName();
}

// Only stores and shows the choice. The image is converted when Save As next writes the document.
void FileCommands::MnuShortFormat_Click()
{
    m_ctx.state.Document.ShortFormat = true;
    showFormatChoice(m_ctx.controls, true);
}

void FileCommands::MnuLongFormat_Click()
{
    m_ctx.state.Document.ShortFormat = false;
    showFormatChoice(m_ctx.controls, false);
}

} // namespace tw
