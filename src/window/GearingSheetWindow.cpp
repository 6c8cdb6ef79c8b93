/*
 * Shows the gearing of the owner's current document in a modeless window that follows the
 * document. Showing the window and the owner's documentShown signal both lead to refresh(), which
 * recomputes the sheet into the model. Caption and copied text are read back from that model, so
 * they match the table. Closing only hides the window; showGearingSheet finds it again among the
 * owner's children instead of making a second one.
 */
#include "window/GearingSheetWindow.h"

#include "engine/EngineCurve.h"
#include "gearing/GearingSheetText.h"
#include "platform/ProgramEnd.h"
#include "window/GearingSheetModel.h"
#include "window/HandlerGuard.h"
#include "window/StartupForm.h"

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

namespace tw {

namespace {

// To the right of the owner, moved left as far as it must to stay on the owner's screen.
void placeBeside(QWidget& window, const QWidget& owner)
{
    // QRect::right() is the last column inside the frame, hence the + 1 here and in the limits
    // below.
    const QRect frame = owner.frameGeometry();
    QPoint at(frame.right() + 1, frame.top());
    if (const QScreen* screen = owner.screen()) {
        const QRect available = screen->availableGeometry();
        // On a screen 1920 wide starting at 0, a window 400 wide can start at 1520 at most, so an
        // owner ending at column 1599 gets it at 1520, not 1600. The outer max wins when the
        // window is wider than the screen, which keeps its left edge visible.
        at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - window.frameGeometry().width())));
        at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - window.frameGeometry().height())));
    }
    window.move(at);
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
    // Lets the table's size hint follow its contents; adjustSize() in showGearingSheet needs that
    // to fit the window to the sheet.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("GearingSheetCopy");
    // Buttons in a dialog are auto-default unless told otherwise, and Enter pressed in the table
    // would then trigger one of them.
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    // A hidden window skips the work, as showEvent recomputes the sheet anyway. Passing this as
    // context ends the connection with the window.
    connect(&owner, &StartupForm::documentShown, this, [this] {
        if (isVisible())
            refresh();
    });
}

void GearingSheetWindow::showSheet()
{
    const FormState& s = m_owner.state();
    // The sheet is computed before setSheet is entered, so if the computation throws, the model
    // keeps its former sheet and the caption stays with it.
    m_model->setSheet(gearing::computeGearingSheet(s.Document, s.UnitsIndex != 0), s.Locale);
    m_caption->setText(gearing::gearingSheetCaption(m_model->sheet(), m_model->locale()));
}

void GearingSheetWindow::refresh()
{
    FormContext& ctx = m_owner.context();
    // Called from Qt signals and events, through which exceptions must not travel, so the work
    // runs inside the handler guard. The inner catch turns an engine-curve fault into its own
    // message and the program's end.
    runUserHandler(ctx, [this, &ctx] {
        try {
            showSheet();
        } catch (const charts::EngineCurveError& error) {
            endProgram(ctx.dialogs, error.text(), error.icon());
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

void GearingSheetWindow::showEvent(QShowEvent* event)
{
    // Runs at every showing, which picks up document changes made while the window was hidden.
    refresh();
    QDialog::showEvent(event);
}

GearingSheetWindow& showGearingSheet(StartupForm& owner)
{
    auto* window = owner.findChild<GearingSheetWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new GearingSheetWindow(owner);
        // The order matters: the contents decide the table's size, adjustSize() takes it over, and
        // placeBeside needs the resulting width. A window that already exists skips this and stays
        // where the user left it.
        window->refresh();
        window->adjustSize();
        placeBeside(*window, owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->table()->setFocus();
    return *window;
}

} // namespace tw
