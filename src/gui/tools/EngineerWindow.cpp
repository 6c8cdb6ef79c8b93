/*
 * Runs the subclass's refresh when a setup is shown while the window is visible, and again in
 * showEvent, which catches up on what was ignored while hidden.
 */
#include "gui/tools/EngineerWindow.h"

#include "gui/window/OpenSetup.h"

namespace tw {

EngineerWindow::EngineerWindow(OpenSetup& setup, const QString& objectName, const QString& title)
    : QDialog(&setup.mainWindow(), Qt::Window), m_setup(setup)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setModal(false);
    connect(&setup, &OpenSetup::setupShown, this, [this] {
        if (isVisible())
            refresh();
    });
}

void EngineerWindow::showEvent(QShowEvent* event)
{
    refresh();
    QDialog::showEvent(event);
}

} // namespace tw
