#include "gui/tools/EngineerWindow.h"

#include "gui/window/OpenSetup.h"

#include <QScreen>

#include <algorithm>

namespace tw {

EngineerWindow::EngineerWindow(OpenSetup& setup, const QString& objectName, const QString& title)
    : QDialog(&setup.mainWindow(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_setup(setup)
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

void placeBesideMainWindow(QWidget& window, const QWidget& mainWindow)
{
    const QRect frame = mainWindow.frameGeometry();
    const QSize size = window.frameGeometry().size();
    const QRect available = mainWindow.screen() ? mainWindow.screen()->availableGeometry() : QRect(QPoint(), size);
    const int x = std::clamp(frame.right() + 1, available.left(),
                             std::max(available.left(), available.right() + 1 - size.width()));
    const int y =
        std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    window.move(x, y);
}

} // namespace tw
