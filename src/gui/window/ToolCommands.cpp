#include "gui/window/ToolCommands.h"

#include "core/document/SetupCommands.h"
#include "core/platform/Dialogs.h"
#include "gui/window/FormState.h"
#include "gui/window/OpenCommands.h"
#include "gui/window/Render.h"
#include "gui/window/SaveCommands.h"
#include "gui/window/ValueDisplay.h"

namespace tw {

void ToolCommands::importSetupHalf(bool chassis)
{
    FormState& s = m_ctx.state;
    if (!m_ctx.saving->saveFirstIfWanted())
        return;
    FileDialogRequest request = m_ctx.opening->openRequest();
    request.title = chassis ? QStringLiteral("Import Chassis") : QStringLiteral("Import Drivetrain");
    const FileDialogResult chosen = m_ctx.dialogs.openFile(request);
    if (chosen.cancelled)
        return;
    const std::optional<SetupImage> other = m_ctx.opening->readChosenFile(chosen.path, true);
    if (!other)
        return;
    const document::DocumentResult imported = document::importHalf(s.Document, *other, chassis);
    if (const UserMessage* failure = std::get_if<UserMessage>(&imported)) {
        m_ctx.dialogs.show(*failure);
        return;
    }
    s.Document = std::get<SetupDocument>(imported);
    render(m_ctx);
}

void ToolCommands::MnuImportChassis_Click()
{
    m_ctx.state.trace("MnuImportChassis_Click");
    importSetupHalf(true);
}

void ToolCommands::MnuImportDrivetrain_Click()
{
    m_ctx.state.trace("MnuImportDrivetrain_Click");
    importSetupHalf(false);
}

void ToolCommands::MnuReverse_Click()
{
    FormState& s = m_ctx.state;
    s.trace("MnuReverse_Click");
    s.Document = document::reversed(s.Document);
    m_ctx.display->RefreshAllValues();
}

} // namespace tw
