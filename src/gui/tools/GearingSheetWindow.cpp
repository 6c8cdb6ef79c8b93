#include "gui/tools/GearingSheetWindow.h"

#include "core/engine/EngineCurve.h"
#include "core/gearing/GearingSheetText.h"
#include "core/platform/ProgramEnd.h"
#include "gui/tools/GearingSheetModel.h"
#include "gui/ui/ToolWindowKeys.h"
#include "gui/window/HandlerGuard.h"
#include "gui/window/StartupForm.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace tw {

namespace {

// The nearest position at which a frame of that size lies inside the available area, or starts at its
// top left corner when it is larger.
QPoint inside(QPoint at, QSize size, const QRect& available)
{
    return {std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width())),
            std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()))};
}

// Right of, below, left of or above the owner, each kept on the owner's screen: the first that covers the
// least of the owner.
void placeBeside(QWidget& window, const QWidget& owner)
{
    const QRect frame = owner.frameGeometry();
    const QSize size = window.frameGeometry().size();
    const QRect available = owner.screen() ? owner.screen()->availableGeometry() : QRect(QPoint(), size);
    const QPoint sides[] = {{frame.right() + 1, frame.top()},
                            {frame.left(), frame.bottom() + 1},
                            {frame.left() - size.width(), frame.top()},
                            {frame.left(), frame.top() - size.height()}};
    QPoint best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint& side : sides) {
        const QPoint at = inside(side, size, available);
        const QRect covered = QRect(at, size).intersected(frame);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (area < leastCovered) {
            leastCovered = area;
            best = at;
        }
    }
    window.move(best);
}

} // namespace

GearingSheetWindow::GearingSheetWindow(StartupForm& owner)
    : QDialog(&owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_owner(owner),
      m_model(new GearingSheetModel(this)), m_caption(new QLabel(this)), m_table(new QTableView(this))
{
    setObjectName("GearingSheet");
    setWindowTitle(QStringLiteral("Gearing Sheet"));
    setModal(false);

    m_caption->setObjectName("GearingSheetCaption");
    m_caption->setAccessibleDescription(QStringLiteral("Car, maximum rpm and speed units"));
    m_table->setObjectName("GearingSheetTable");
    m_table->setAccessibleName(QStringLiteral("Gearing sheet"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons; the arrow keys move between cells.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The window takes the table's whole size, so the table never scrolls.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("GearingSheetCopy");
    copy->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &GearingSheetWindow::copyTable);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Ctrl+C anywhere in the window takes the whole table, not the one cell a table view would copy.
    auto* copyShortcut = new QAction(this);
    copyShortcut->setShortcut(QKeySequence::Copy);
    copyShortcut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyShortcut, &QAction::triggered, this, &GearingSheetWindow::copyTable);
    addAction(copyShortcut);
    addToolWindowKeys(*this, QStringLiteral("Gearing Sheet"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&owner, &StartupForm::documentShown, this, [this] {
        if (isVisible())
            refresh();
    });
}

void GearingSheetWindow::showSheet()
{
    const FormState& s = m_owner.state();
    m_model->setSheet(gearing::computeGearingSheet(s.Document, s.UnitsIndex != 0), s.Locale);
    m_caption->setText(gearing::gearingSheetCaption(m_model->sheet(), m_model->locale()));
}

void GearingSheetWindow::refresh()
{
    FormContext& ctx = m_owner.context();
    runUserHandler(ctx, [this, &ctx] {
        try {
            showSheet();
        } catch (const charts::EngineCurveError& error) {
            endProgram(ctx.dialogs, error.message());
        }
    });
}

QString GearingSheetWindow::tableText() const
{
    return gearing::gearingSheetTable(m_model->sheet(), m_model->locale());
}

void GearingSheetWindow::copyTable()
{
    QGuiApplication::clipboard()->setText(tableText());
}

void GearingSheetWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A car with more gears makes the window taller: keep all of it on the screen.
    if (isVisible() && screen()) {
        const QRect frame = frameGeometry();
        const QPoint at = inside(frame.topLeft(), frame.size(), screen()->availableGeometry());
        if (at != frame.topLeft())
            move(at);
    }
}

void GearingSheetWindow::showEvent(QShowEvent* event)
{
    refresh();
    QDialog::showEvent(event);
}

GearingSheetWindow& showGearingSheet(StartupForm& owner)
{
    auto* window = owner.findChild<GearingSheetWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new GearingSheetWindow(owner);
        window->refresh();
        window->adjustSize();
        placeBeside(*window, owner);
    }
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
    } else {
        window->show();
    }
    window->table()->setFocus();
    return *window;
}

} // namespace tw
