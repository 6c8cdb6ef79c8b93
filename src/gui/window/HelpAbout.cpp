/*
 * Opens the manual, the about window and the shortcut list, each without waiting for it to be
 * closed.
 */
#include "gui/window/HelpAbout.h"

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
    // open returns at once, so the dialog must outlive this method and belongs to the main window.
    auto* about = new AboutDialog(m_platform.version(), m_platform.historyDatabasePath(), m_controls.window);
    about->open();
}

void HelpAbout::MnuShortcuts_Click()
{
    // One list at a time, brought forward when asked for again.
    static QPointer<ShortcutsWindow> shown;
    // QPointer turns null when the window is deleted, so a stale pointer is never used.
    if (!shown)
        shown = new ShortcutsWindow(*m_controls.window->menuBar(), m_controls.window);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

} // namespace tw
