#include "gui/window/HelpAbout.h"

#include "core/platform/Dialogs.h"
#include "core/platform/Platform.h"
#include "gui/ui/AboutDialog.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/FrmHelp.h"
#include "gui/ui/Resources.h"
#include "gui/ui/ShortcutsWindow.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

namespace tw {

void HelpAbout::MnuHelp2_Click()
{
    FrmHelp::showHelp(ManualResourcePath);
}

void HelpAbout::MnuAbout_Click()
{
    auto* about =
        new AboutDialog(m_ctx.platform.version(), m_ctx.platform.historyDatabasePath(), m_ctx.controls.window);
    about->open();
}

void HelpAbout::MnuShortcuts_Click()
{
    // One list at a time, brought forward when asked for again.
    static QPointer<ShortcutsWindow> shown;
    if (!shown)
        shown = new ShortcutsWindow(*m_ctx.controls.window->menuBar(), m_ctx.controls.window);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

} // namespace tw
