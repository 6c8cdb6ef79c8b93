/*
 * Takes the chassis or drivetrain half of another setup file into the open document, and swaps the
 * left and right corner settings. An import first works on a copy of the setup table, so a file
 * that does not fit is refused before the document changes. Once the document is being written, a
 * snapshot stands by to take it back if showing the result throws.
 */
#include "window/FileCommands.h"

#include "window/DrivetrainSelectors.h"
#include "window/ValueDisplay.h"
#include "files/FileMessages.h"
#include "files/SetupFileRules.h"
#include "window/WindowSnapshot.h"
#include "window/FormState.h"

#include <utility>

namespace tw {

void FileCommands::importHalf(bool chassis)
{
    FormState& s = m_ctx.state;
    const auto incompatible = [this, chassis] {
        m_ctx.dialogs.beep();
        m_ctx.dialogs.message(chassis ? fileops::messages::IncompatibleChassis
                                      : fileops::messages::IncompatibleDrivetrain,
                              MessageIcon::Warning);
    };
    askSaveFirst();
    FileDialogResult chosen;
    std::optional<SetupImage> buffer;
    try {
        buffer =
            pickSetupFile(chosen, chassis ? QStringLiteral("Import Chassis") : QStringLiteral("Import Drivetrain"));
    } catch (const std::exception&) {
        // An unreadable file or one of 1 to 3 bytes is no setup file either.
        m_ctx.dialogs.message(fileops::messages::NotASetupFile, MessageIcon::Information);
        return;
    }
    // No message here, unlike the catch above: nothing went wrong, the picker just gave no image.
    if (!buffer)
        return;

    SetupDataTable table = s.Document.SetupData;
    try {
        if (chassis)
            fileops::importChassis(*buffer, table, s.Document.ModIndex);
        else {
            fileops::importDrivetrain(*buffer, table, s.Document.GearData);
            fileops::checkDrivetrainFits(table, s.Document.GearData);
        }
    } catch (const std::exception&) {
        incompatible();
        return;
    }

    // Taken before the first write to the document, so restore() has the old state to go back to.
    WindowSnapshot before(m_ctx);
    try {
        s.Document.Image = std::move(*buffer);
        s.Document.SetupData = std::move(table);
        if (!chassis)
            m_ctx.drivetrain->FillDrivetrainSelectors();
        m_ctx.display->RefreshAllValues();
    } catch (const std::exception&) {
        before.restore();
        incompatible();
    }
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
    // Corner slots lie in left and right pairs: 0 swaps with 1, then 2 with 3, until isCornerSlot
    // refuses the index. Current is exchanged and the rest of each row stays.
    for (int left = 0; setupslots::isCornerSlot(left); left += 2)
        std::swap(slotRow(s.Document.SetupData, left).Current, slotRow(s.Document.SetupData, left + 1).Current);
    m_ctx.display->RefreshAllValues();
}

} // namespace tw
