#include "window/CompareCommand.h"

#include "document/SetupCommands.h"
#include "platform/Platform.h"
#include "window/CompareWindow.h"
#include "window/FileCommands.h"
#include "window/StartupForm.h"

namespace tw {

CompareCommand::CompareCommand(StartupForm& form) : QObject(&form), m_form(form) {}

void CompareCommand::MnuCompare_Click()
{
    FormContext& ctx = m_form.context();
    ctx.state.trace("MnuCompare_Click");
    const FileDialogResult chosen = ctx.dialogs.openFile(ctx.files->openRequest());
    if (chosen.cancelled)
        return;
    const std::variant<SetupImage, UserMessage> read = document::readSetupCandidate(chosen.path);
    if (const UserMessage* failure = std::get_if<UserMessage>(&read)) {
        ctx.dialogs.show(*failure);
        return;
    }
    const SetupImage& image = std::get<SetupImage>(read);
    const std::optional<int16_t> mod = ctx.files->modOfFile(chosen.fileTitle, image);
    if (!mod)
        return;
    // Any mod the program has data for can be compared; only the edited setup must be installed.
    const document::DocumentResult opened = document::openSetup(
        {ctx.platform.programDirectory(), QString(), chosen.fileTitle, image, *mod}, ctx.state.Document);
    if (const UserMessage* failure = std::get_if<UserMessage>(&opened)) {
        ctx.dialogs.show(*failure);
        return;
    }
    auto* window = new CompareWindow(m_form, std::get<SetupDocument>(opened), chosen.fileTitle);
    window->show();
    // The keys go to the window just asked for.
    window->activateWindow();
}

} // namespace tw
