#include "gui/window/SaveCommands.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/files/TextReport.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/platform/Platform.h"
#include "core/setup/SetupFile.h"
#include "gui/ui/MainMenu.h"
#include "gui/window/Directories.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FormState.h"
#include "gui/window/OpenSetup.h"
#include "gui/window/StatusLine.h"
#include "gui/window/ValueDisplay.h"

namespace tw {

namespace msg = fileops::messages;

bool SaveCommands::saveFirstIfWanted()
{
    if (!m_ctx.state.Document.isModified() || !m_ctx.dialogs.askYesNo(msg::SaveFirst))
        return true;
    // The user wants the edits kept: a save that was refused or failed stops the command.
    return save();
}

bool SaveCommands::writeSetup(const QString& path, const QString& fileTitle, std::optional<bool> shortFormat)
{
    FormState& s = m_ctx.state;
    const document::DocumentResult saved = document::saveSetup(s.Document, path, fileTitle, shortFormat);
    if (const UserMessage* failure = std::get_if<UserMessage>(&saved)) {
        m_ctx.dialogs.show(*failure);
        return false;
    }
    s.Document = std::get<SetupDocument>(saved);
    s.DocumentFile = files::fileStamp(path);
    if (m_ctx.history)
        m_ctx.history->documentSaved();
    m_ctx.display->ShowSetupFileName();
    if (m_ctx.openSetup) {
        const auto written = document::encodedSetup(s.Document);
        if (const QByteArray* bytes = std::get_if<QByteArray>(&written))
            emit m_ctx.openSetup->setupSaved(path, *bytes);
    }
    return true;
}

bool SaveCommands::save()
{
    FormState& s = m_ctx.state;
    if (fileops::isDefaultSetupName(s.Document.SetupFileName)) {
        m_ctx.dialogs.message(msg::DefaultNotOverwritten, MessageIcon::Information);
        return false;
    }
    const QString path = paths::join(m_ctx.directories->SetupDirectory(), s.Document.SetupFileName);
    // Saving a file over itself asks nothing; another file at that path (another player or track chosen
    // since, or a file that appeared there) is asked about.
    if (FileExists(path) && files::fileStamp(path) != s.DocumentFile && !m_ctx.dialogs.askYesNo(msg::Overwrite))
        return false;
    return writeSetup(path, s.Document.SetupFileName, std::nullopt);
}

void SaveCommands::MnuSave_Click()
{
    m_ctx.state.trace("MnuSave_Click");
    save();
}

void SaveCommands::MnuSaveAs_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuSaveAs_Click");
    const QString extension = catalogue::chassisCode(s.Document.ModIndex, s.Document.ChassisIndex) +
                              QString::number(s.Document.FormulaIndex + 1);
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
    if (name.path != chosen.path && FileExists(name.path) && !m_ctx.dialogs.askYesNo(msg::Overwrite))
        return;
    writeSetup(name.path, name.fileTitle, s.Document.ShortFormat);
}

void SaveCommands::MnuShortFormat_Click()
{
    m_ctx.state.Document.ShortFormat = true;
    showFormatChoice(m_ctx.controls, true);
}

void SaveCommands::MnuLongFormat_Click()
{
    m_ctx.state.Document.ShortFormat = false;
    showFormatChoice(m_ctx.controls, false);
}

void SaveCommands::MnuExport_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuExport_Click");
    const std::variant<QByteArray, UserMessage> report = document::textReport(s.Document);
    if (const UserMessage* failure = std::get_if<UserMessage>(&report)) {
        m_ctx.dialogs.show(*failure);
        return;
    }
    const QString path = reportPath(m_ctx.platform.programDirectory(), s.Document.SetupFileName);
    if (!writeReportFile(path, std::get<QByteArray>(report))) {
        m_ctx.dialogs.message(msg::reportNotWrittenMessage(path), MessageIcon::Warning);
        return;
    }
    showReportWritten(m_ctx, path);
}

} // namespace tw
