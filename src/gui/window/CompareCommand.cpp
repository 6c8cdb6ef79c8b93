#include "gui/window/CompareCommand.h"

#include "gui/tools/CompareWindow.h"
#include "gui/window/FileCommands.h"
#include "gui/window/StartupForm.h"

namespace tw {

CompareCommand::CompareCommand(StartupForm& form) : QObject(&form), m_form(form) {}

void CompareCommand::MnuCompare_Click()
{
    FormContext& ctx = m_form.context();
    ctx.state.trace("MnuCompare_Click");
    const FileDialogResult chosen = ctx.dialogs.openFile(ctx.files->openRequest());
    if (chosen.cancelled)
        return;
    // Any mod the program has data for can be compared; only the edited setup must be installed.
    const std::optional<SetupDocument> opened =
        ctx.files->openedDocument(chosen.path, chosen.fileTitle, FileCommands::ModCheck::Any);
    if (!opened)
        return;
    showComparison(*opened, chosen.fileTitle);
}

void CompareCommand::showComparison(const SetupDocument& other, const QString& title)
{
    auto* window = new CompareWindow(m_form.openSetup(), other, title);
    window->show();
    // The keys go to the window just asked for.
    window->activateWindow();
}

} // namespace tw
