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

namespace {

// The user's own file's name to start from; a default's name would only be refused again.
QString saveAsInitialName(const SetupDocument& document, const QString& extension)
{
    if (document.SetupFileName.isEmpty() || fileops::isDefaultSetupName(document.SetupFileName))
        return "*." + extension;
    return document.SetupFileName;
}

} // namespace

bool SaveCommands::saveFirstIfWanted()
{
    const SetupDocument& document = m_with.state.Document;
    if (!document.isModified())
        return true;
    switch (m_with.dialogs.askSaveChanges(document.SetupFileName)) {
    case SaveChoice::Save:
        // A save that was cancelled, refused or failed stops the command.
        save();
        return !m_with.state.Document.isModified();
    case SaveChoice::DontSave:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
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
    // The default beside the program is never overwritten: the edits go to a file of the user's own.
    if (fileops::isDefaultSetupName(s.Document.SetupFileName))
        return saveAs();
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
    m_with.state.trace("MnuSaveAs_Click");
    saveAs();
}

bool SaveCommands::saveAs()
{
    FormState& s = m_with.state;
    const QString extension = catalogue::chassisCode(s.Document.ModIndex, s.Document.ChassisIndex) +
                              QString::number(s.Document.FormulaIndex + 1);
    FileDialogRequest request;
    request.filter = "." + extension;
    request.overwritePrompt = true;
    request.hideReadOnly = true;
    request.initialName = paths::join(m_with.directories.SetupDirectory(), saveAsInitialName(s.Document, extension));
    const FileDialogResult chosen = m_with.dialogs.saveFile(request);
    if (chosen.cancelled)
        return false;
    const fileops::SaveAsName name = fileops::saveAsName(chosen.path, chosen.fileTitle, extension);
    // The dialog asked about the name as typed; a different name that exists is asked about here.
    if (name.path != chosen.path && FileExists(name.path) && !m_with.dialogs.askYesNo(msg::Overwrite))
        return false;
    return writeSetup(name.path, name.fileTitle, s.Document.ShortFormat);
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

bool SaveCommands::mayReplaceReport(const QString& path, const QByteArray& report)
{
    // An older report of the same name may be the only record of a setup since changed.
    const files::FileRead older = files::readFileAtMost(path, report.size());
    const bool differs = older ? older.bytes != report : older.fault == files::ReadFault::TooLarge;
    return !differs || m_with.dialogs.askYesNo(msg::replaceReport(path));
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
    if (!mayReplaceReport(path, std::get<QByteArray>(report)))
        return;
    if (!writeReportFile(path, std::get<QByteArray>(report))) {
        m_with.dialogs.message(msg::reportNotWrittenMessage(path), MessageIcon::Warning);
        return;
    }
    showReportWritten(m_with.controls, m_with.state, m_with.directories, path);
}

} // namespace tw
