/*
 * Handles the commands that concern the whole session: going back to the mod's default setup,
 * opening a second window, leaving, and writing the text report. Revert checks the default image
 * before it replaces the document's. Both ways of leaving meet in quitUnlessDeclined, which ends
 * the program by throwing ProgramEnd after the settings are written. The report is built in memory
 * first and reaches the disk once it is complete.
 */
#include "window/FileCommands.h"

#include "catalogue/CatalogueErrors.h"
#include "catalogue/ModCatalogue.h"
#include "catalogue/StartingSetup.h"
#include "catalogue/EngineTables.h"
#include "window/DrivetrainSelectors.h"
#include "window/EditOptions.h"
#include "window/ValueDisplay.h"
#include "files/FileMessages.h"
#include "files/SetupFileRules.h"
#include "window/SetupLoader.h"
#include "files/TextReport.h"
#include "window/InstallManager.h"
#include "window/StatusLine.h"
#include "window/UnsavedChanges.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "ui/FormControls.h"
#include "window/FormState.h"

#include <QComboBox>
#include <QMainWindow>

namespace tw {

namespace {

constexpr float NewWindowOffsetTwips = 500.0f;

} // namespace

void FileCommands::MnuRevert_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuRevert_Click");
    askSaveFirst();
    SetupImage image;
    QString name;
    try {
        name = catalogue::loadDefaultSetup(m_ctx.platform.programDirectory(), s.Document.ModIndex, image);
    } catch (const catalogue::StartingSetupError& error) {
        endProgram(m_ctx.dialogs, error.text(), error.icon());
    }
    // A default file the user replaced may not fit the mod: found out before anything is shown.
    try {
        // Works on the local image, so a default that does not fit leaves the document and the
        // window as they were.
        fileops::checkShowable(image, s.Document.SetupData, s.Document.GearData, s.Document.ModIndex);
    } catch (const std::exception&) {
        m_ctx.dialogs.message(fileops::messages::DefaultSetupDamaged, MessageIcon::Critical);
        return;
    }
    s.Document.Image = std::move(image);
    s.Document.SetupFileName = name;
    m_ctx.display->ShowSetupFileName();
    // The lists and values below show the decoded tables, so the new image is decoded before they
    // are filled.
    m_ctx.loader->DecodeSetup();
    m_ctx.drivetrain->FillDrivetrainSelectors();
    m_ctx.display->RefreshAllValues();
    m_ctx.options->ShowSymmetryFromImage();
    // Comes after the steps that show the setup, so whatever they set in the document counts as
    // unchanged too.
    s.Document.markUnchanged();
}

void FileCommands::MnuNew_Click()
{
    m_ctx.state.trace("MnuNew_Click");
    if (!m_ctx.platform.startNewInstance()) {
        m_ctx.dialogs.message(fileops::messages::NewWindowFailed, MessageIcon::Warning);
        return;
    }
    // Twips are turned into pixels for each axis on its own. At 15 twips per pixel, 500 / 15 =
    // 33.3 gives 33 pixels.
    const int dx = num::toInt32(NewWindowOffsetTwips / m_ctx.platform.twipsPerPixelX());
    const int dy = num::toInt32(NewWindowOffsetTwips / m_ctx.platform.twipsPerPixelY());
    QMainWindow* window = m_ctx.controls.window;
    // It is this window that steps right and down, not the new one, and only after the new
    // instance has started.
    window->move(window->pos() + QPoint(dx, dy));
}

// Returns only when the user declined to leave. Otherwise the settings are written and ProgramEnd
// travels up the stack, so code after a call runs just for the declined case.
void FileCommands::quitUnlessDeclined()
{
    if (!settleUnsavedChanges(m_ctx))
        return;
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
    // Reached only after a refusal, so false tells the caller to keep the window open. An agreed
    // exit has left by exception before this.
    return false;
}

void FileCommands::MnuExport_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuExport_Click");
    TextReportInput input;
    input.SetupFileName = s.Document.SetupFileName;
    input.modName = catalogue::modName(s.Document.ModIndex);
    input.chassisName = catalogue::chassisName(s.Document.ModIndex, s.Document.ChassisIndex);
    input.FormulaIndex = s.Document.FormulaIndex;
    input.ModIndex = s.Document.ModIndex;
    input.ChassisIndex = s.Document.ChassisIndex;
    // The gear count belongs to an engine entry, made from chassis and formula together, within
    // the mod.
    input.GearCount = num::toInt32(
        charts::chassisConstant(charts::GearCount, catalogue::EngineEntry(s.Document.ChassisIndex, s.Document.FormulaIndex), s.Document.ModIndex));
    input.values = slotValues(s.Document.SetupData);
    QByteArray report;
    try {
        // A gear set out of range throws here, before a path is chosen or a file is touched.
        report = buildTextReport(input, s.Document.GearData);
    } catch (const RangeError&) {
        m_ctx.dialogs.message(reportBadGearSetMessage(), MessageIcon::Warning);
        return;
    }
    const QString path = reportPath(m_ctx.platform.programDirectory(), s.Document.SetupFileName);
    if (!writeReportFile(path, report)) {
        m_ctx.dialogs.message(reportNotWrittenMessage(path), MessageIcon::Warning);
        return;
    }
    showReportWritten(m_ctx, path);
}

} // namespace tw
