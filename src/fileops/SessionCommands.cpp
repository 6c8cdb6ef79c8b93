/*
 * Puts the default setup back, opens a second window, ends the program and exports the text
 * report, working on the shared form state. Revert and export prepare their result in local
 * variables, so a failure found there leaves the state as it was. Exit and the window's close
 * request share one path, which leaves by throwing ProgramEnd.
 */
#include "fileops/FileCommands.h"

#include "catalogue/CatalogueErrors.h"
#include "catalogue/ModCatalogue.h"
#include "catalogue/StartingSetup.h"
#include "charts/EngineTables.h"
#include "editor/DrivetrainSelectors.h"
#include "editor/EditOptions.h"
#include "editor/ValueDisplay.h"
#include "fileops/FileMessages.h"
#include "fileops/SetupFileRules.h"
#include "fileops/SetupLoader.h"
#include "fileops/TextReport.h"
#include "install/InstallManager.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/ProgramEnd.h"
#include "ui/FormControls.h"
#include "ui/FormState.h"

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
        name = catalogue::loadDefaultSetup(m_ctx.platform.programDirectory(), s.ModIndex, image);
    } catch (const catalogue::StartingSetupError& error) {
        endProgram(m_ctx.dialogs, error.text(), error.icon());
    }
    // A default file the user replaced may not fit the mod: found out before anything is shown.
    try {
        // Decodes into a copy of SetupData, since checkShowable takes the table by value. The
        // state is assigned further down, so a refusal here can simply return.
        fileops::checkShowable(image, s.SetupData, s.GearData, s.ModIndex);
    } catch (const std::exception&) {
        m_ctx.dialogs.message(fileops::messages::DefaultSetupDamaged, MessageIcon::Critical);
        return;
    }
    s.Image = std::move(image);
    s.SetupFileName = name;
    m_ctx.display->ShowSetupFileName();
    // The tables are decoded from the new image before the selectors and values are filled from
    // them.
    m_ctx.loader->DecodeSetup();
    m_ctx.drivetrain->FillDrivetrainSelectors();
    m_ctx.display->RefreshAllValues();
    m_ctx.options->ShowSymmetryFromImage();
    // Cleared last, so that a mark set while the controls were being refilled does not survive.
    s.SetupChanged = 0;
}

void FileCommands::MnuNew_Click()
{
    m_ctx.state.trace("MnuNew_Click");
    if (!m_ctx.platform.startNewInstance()) {
        m_ctx.dialogs.message(fileops::messages::NewWindowFailed, MessageIcon::Warning);
        return;
    }
    // Twips become pixels for each axis: at 15 twips per pixel, 500 / 15 = 33.3 moves the window
    // by 33.
    const int dx = num::toInt32(NewWindowOffsetTwips / m_ctx.platform.twipsPerPixelX());
    const int dy = num::toInt32(NewWindowOffsetTwips / m_ctx.platform.twipsPerPixelY());
    QMainWindow* window = m_ctx.controls.window;
    window->move(window->pos() + QPoint(dx, dy));
}

// Returns only when there are unsaved changes and the user answers no. Otherwise the settings are
// written first, because nothing after the throw would run.
void FileCommands::quitUnlessDeclined()
{
    if (m_ctx.state.SetupChanged && !m_ctx.dialogs.askYesNo(fileops::messages::QuitUnsaved))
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
    // Reached only after the user declined to quit; in the other case ProgramEnd has already left
    // this method.
    return false;
}

void FileCommands::MnuExport_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuExport_Click");
    TextReportInput input;
    input.SetupFileName = s.SetupFileName;
    input.modName = catalogue::modName(s.ModIndex);
    input.chassisName = catalogue::chassisName(s.ModIndex, m_ctx.controls.Combo3->currentIndex());
    input.FormulaIndex = s.FormulaIndex;
    input.ModIndex = s.ModIndex;
    input.ChassisIndex = s.ChassisIndex;
    input.GearCount = num::toInt32(
        charts::chassisConstant(charts::GearCount, catalogue::EngineEntry(s.ChassisIndex, s.FormulaIndex), s.ModIndex));
    // The figures come from the tables in the state, not from the bytes of s.Image.
    input.values = slotValues(s.SetupData);
    QByteArray report;
    try {
        // Built completely in memory before a path is chosen, so a gear set outside the table
        // leaves no half-written report behind.
        report = buildTextReport(input, s.GearData);
    } catch (const RangeError&) {
        m_ctx.dialogs.message(reportBadGearSetMessage(), MessageIcon::Warning);
        return;
    }
    const QString path = reportPath(m_ctx.platform.programDirectory(), s.SetupFileName);
    if (!writeReportFile(path, report))
        m_ctx.dialogs.message(reportNotWrittenMessage(path), MessageIcon::Warning);
}

} // namespace tw
