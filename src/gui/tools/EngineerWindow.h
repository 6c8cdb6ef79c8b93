// What the three race engineer windows share: a non-modal tool window, placed as every tool window is,
// that reads the open setup through OpenSetup, recomputes whenever the main window shows a setup (a step
// click, an undo, an open) while it is visible, and closes with Escape.
#pragma once

#include "gui/ui/ToolWindowPlacement.h"

#include <QDialog>

namespace tw {

class OpenSetup;

class EngineerWindow : public QDialog
{
    Q_OBJECT
public:
    EngineerWindow(OpenSetup& setup, const QString& objectName, const QString& title);

    // Recomputes everything the window shows from the open setup.
    virtual void refresh() = 0;

protected:
    OpenSetup& setup() { return m_setup; }
    const OpenSetup& setup() const { return m_setup; }
    void showEvent(QShowEvent* event) override;

private:
    OpenSetup& m_setup;
};

// Opens the window of type W where tool windows open, or brings it forward when it is open.
template <typename W> W& showEngineerWindow(OpenSetup& setup, QWidget& mainWindow);

template <typename W> W& showEngineerWindow(OpenSetup& setup, QWidget& mainWindow)
{
    auto* window = mainWindow.findChild<W*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new W(setup);
        window->refresh();
        window->adjustSize();
        placeToolWindow(*window, mainWindow);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

} // namespace tw
