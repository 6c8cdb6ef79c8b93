/*
 * Changes the open setup as a whole, by taking in one half of another file or by reversing it. An
 * import builds its result in a copy and puts that into FormState once no step can stop it any
 * more, so a cancelled dialog or a failed import does not replace the document.
 */
#include "gui/window/ToolCommands.h"

#include "core/document/SetupCommands.h"
#include "core/files/ImportLimits.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Dialogs.h"
#include "gui/window/FormState.h"
#include "gui/window/OpenCommands.h"
#include "gui/window/Render.h"
#include "gui/window/SaveCommands.h"
#include "gui/window/ValueDisplay.h"

namespace tw {

void ToolCommands::importSetupHalf(bool chassis)
{
    FormState& s = m_with.state;
    // False means Cancel or a Save that did not save; the import then ends before a file is asked
    // for.
    if (!m_with.saving.saveFirstIfWanted())
        return;
    FileDialogRequest request = m_with.opening.openRequest();
    request.title = chassis ? QStringLiteral("Import Chassis") : QStringLiteral("Import Drivetrain");
    const FileDialogResult chosen = m_with.dialogs.openFile(request);
    if (chosen.cancelled)
        return;
    const std::optional<SetupImage> other = m_with.opening.readChosenFile(chosen.path, true);
    if (!other)
        return;
    const document::DocumentResult imported = document::importHalf(s.Document, *other, chassis);
    if (const UserMessage* failure = std::get_if<UserMessage>(&imported)) {
        m_with.dialogs.show(*failure);
        return;
    }
    SetupDocument document = std::get<SetupDocument>(imported);
    // Runs on the merged copy, for the imported half, and returns the values it had to change.
    const std::vector<fileops::LimitedValue> limited =
        fileops::bringIntoLimits(document.SetupData, document.ModIndex, chassis);
    // A gear set brought within the limits takes its ratio with it.
    if (!chassis && !limited.empty())
        fileops::RefreshGearRatios(document.SetupData, document.GearData);
    s.Document = std::move(document);
    render({s, m_with.controls, m_with.platform, m_with.display, m_with.charts});
    // The message comes after render(), so the window already shows the limited values while the
    // user reads about them.
    if (!limited.empty())
        m_with.dialogs.message(fileops::limitedValuesMessage(limited), MessageIcon::Information);
}

void ToolCommands::MnuImportChassis_Click()
{
    m_with.state.trace("MnuImportChassis_Click");
    importSetupHalf(true);
}

void ToolCommands::MnuImportDrivetrain_Click()
{
    m_with.state.trace("MnuImportDrivetrain_Click");
    importSetupHalf(false);
}

void ToolCommands::MnuReverse_Click()
{
    FormState& s = m_with.state;
    s.trace("MnuReverse_Click");
    s.Document = document::reversed(s.Document);
    m_with.display.RefreshAllValues();
}

} // namespace tw
