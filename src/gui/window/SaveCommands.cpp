#include "gui/window/SaveCommands.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupCommands.h"
#include "core/files/FileMessages.h"
#include "core/files/SetupFileRules.h"
#include "core/files/TextReport.h"
#include "core/platform/Dialogs.h"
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
    if (!m_with.state.Document.isModified() || !m_with.dialogs.askYesNo(msg::SaveFirst))
        return true;
    // The user wants the edits kept: a save that was refused or failed stops the command.
    return save();
}

bool SaveCommands::writeSetup(const QString& path, const QString& fileTitle, std::optional<bool> shortFormat)
{
    FormState& s = m_with.state;
    const document::DocumentResult saved = document::saveSetup(s.Document, path, fileTitle, shortFormat);
    if (const UserMessage* failure = std::get_if<UserMessage>(&saved)) {
        m_with.dialogs.show(*failure);
        return false;
    }
    s.Document = std::get<SetupDocument>(saved);
    s.DocumentFile = files::fileStamp(path);
    m_with.history.documentSaved();
    m_with.display.ShowSetupFileName();
    const auto written = document::encodedSetup(s.Document);
    if (const QByteArray* bytes = std::get_if<QByteArray>(&written))
        emit m_with.openSetup.setupSaved(path, *bytes);
    return true;
}

bool SaveCommands::save()
{
    FormState& s = m_with.state;
    if (fileops::isDefaultSetupName(s.Document.SetupFileName)) {
        m_with.dialogs.message(msg::DefaultNotOverwritten, MessageIcon::Information);
        return false;
    }
    const QString path = paths::join(m_with.directories.SetupDirectory(), s.Document.SetupFileName);
    // Saving a file over itself asks nothing; another file at that path (another player or track chosen
    // since, or a file that appeared there) is asked about.
    if (FileExists(path) && files::fileStamp(path) != s.DocumentFile && !m_with.dialogs.askYesNo(msg::Overwrite))
        return false;
    return writeSetup(path, s.Document.SetupFileName, std::nullopt);
}

void SaveCommands::MnuSave_Click()
{
    m_with.state.trace("MnuSave_Click");
    save();
}

void SaveCommands::MnuSaveAs_Click()
{
    FormState& s = m_with.state;
    s.trace("MnuSaveAs_Click");
    const QString extension = catalogue::chassisCode(s.Document.ModIndex, s.Document.ChassisIndex) +
                              QString::number(s.Document.FormulaIndex + 1);
    FileDialogRequest request;
    request.filter = "." + extension;
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    request.initialName = paths::join(m_with.directories.SetupDirectory(), "*." + extension);
    const FileDialogResult chosen = m_with.dialogs.saveFile(request);
    if (chosen.cancelled)
        return;
    const fileops::SaveAsName name = fileops::saveAsName(chosen.path, chosen.fileTitle, extension);
    // The dialog asked about the name as typed; a different name that exists is asked about here.
    if (name.path != chosen.path && FileExists(name.path) && !m_with.dialogs.askYesNo(msg::Overwrite))
        return;
    writeSetup(name.path, name.fileTitle, s.Document.ShortFormat);
}

void SaveCommands::MnuShortFormat_Click()
{
    m_with.state.Document.ShortFormat = true;
    showFormatChoice(m_with.controls, true);
}

void SaveCommands::MnuLongFormat_Click()
{
    m_with.state.Document.ShortFormat = false;
    showFormatChoice(m_with.controls, false);
}

void SaveCommands::MnuExport_Click()
{
    FormState& s = m_with.state;
    s.trace("MnuExport_Click");
    const std::variant<QByteArray, UserMessage> report = document::textReport(s.Document);
    if (const UserMessage* failure = std::get_if<UserMessage>(&report)) {
        m_with.dialogs.show(*failure);
        return;
    }
    const QString path = reportPath(m_with.platform.programDirectory(), s.Document.SetupFileName);
    if (!writeReportFile(path, std::get<QByteArray>(report))) {
        m_with.dialogs.message(msg::reportNotWrittenMessage(path), MessageIcon::Warning);
        return;
    }
    showReportWritten(m_with.controls, path);
}

} // namespace tw
