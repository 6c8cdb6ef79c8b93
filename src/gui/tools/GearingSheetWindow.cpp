/*
 * Shows the gearing sheet of the open setup in a tool window and copies it as text. refresh leads
 * to showSheet, which computes the sheet and hands it to the model; the caption and the clipboard
 * text are then made from the model's sheet and locale, so they agree with the table. It runs when
 * showGearingSheet builds the window, in showEvent, and when setupShown brings changed texts while
 * the window is visible. showGearingSheet makes one window per main window and uses it again
 * afterwards.
 */
#include "gui/tools/GearingSheetWindow.h"

#include "core/engine/EngineCurve.h"
#include "core/gearing/GearingSheetText.h"
#include "core/platform/ProgramEnd.h"
#include "gui/tools/GearingSheetModel.h"
#include "gui/ui/ToolWindowKeys.h"
#include "gui/ui/ToolWindowPlacement.h"
#include "gui/window/OpenSetup.h"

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

namespace tw {

namespace {

// The kinds of quantity whose shown text counts as an input of the sheet. A kind that
// computeGearingSheet comes to depend on has to be added here, or the open window will not follow
// it.
bool sheetReads(compare::QuantityKind kind)
{
    using K = compare::QuantityKind;
    return kind == K::Gear || kind == K::Differential || kind == K::Mod || kind == K::Chassis || kind == K::Formula;
}

} // namespace

GearingSheetWindow::GearingSheetWindow(OpenSetup& setup)
    : QDialog(&setup.mainWindow(), Qt::Window), m_setup(setup), m_model(new GearingSheetModel(this)),
      m_caption(new QLabel(this)), m_table(new QTableView(this))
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
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The window opens at the table's whole size; made smaller, the table scrolls.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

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

    connect(&setup, &OpenSetup::setupShown, this, [this](const compare::ShownSetup& shown) {
        // The sheet reads the car, the gear sets and the differential: a click on anything else leaves it.
        QStringList reads{QString::number(shown.options.unitsIndex), shown.options.locale.name()};
        for (const compare::ShownValue& value : shown.values)
            if (sheetReads(compare::windowQuantities()[static_cast<size_t>(value.quantity)].kind))
                reads << value.text;
        if (isVisible() && reads != m_shownReads) {
            m_shownReads = reads;
            refresh();
        }
    });
}

void GearingSheetWindow::showSheet()
{
    const compare::ShowOptions options = m_setup.displayOptions();
    // The sheet goes in first: the caption reads it from the model, and the growing needs the new
    // rows in the table's size hint.
    m_model->setSheet(gearing::computeGearingSheet(m_setup.document(), options.unitsIndex != 0), options.locale);
    m_caption->setText(gearing::gearingSheetCaption(m_model->sheet(), m_model->locale()));
    growToShowEveryRow();
}

// Grows the window but never shrinks it. With 60 pixels missing and a frame of 1000 on an
// available height of 1040, taller is 40 and the table scrolls for the rest.
void GearingSheetWindow::growToShowEveryRow()
{
    const QScreen* shownOn = screen();
    const int missing = m_table->sizeHint().height() - m_table->height();
    if (!isVisible() || !shownOn || missing <= 0)
        return;
    // A car with more gears makes the window taller, as far as the screen allows and kept on it.
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    const int taller = std::min(missing, available.height() - frame.height());
    if (taller <= 0)
        return;
    resize(width(), height() + taller);
    // bottom() is the last pixel row inside the rectangle, hence the + 1. With the frame at 20 to
    // 1019 and 40 more, 1059 passes 1039, so the top moves to 1039 + 1 - 1000 - 40 = 0.
    if (frame.bottom() + taller > available.bottom())
        move(frame.left(), available.bottom() + 1 - frame.height() - taller);
}

void GearingSheetWindow::refresh()
{
    // The curve error is caught inside the guarded call, so it goes to endProgram with its own
    // message and does not reach runGuarded.
    m_setup.runGuarded([this] {
        try {
            showSheet();
        } catch (const engine::EngineCurveError& error) {
            endProgram(m_setup.dialogs(), error.message());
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
    refresh();
    QDialog::showEvent(event);
}

GearingSheetWindow& showGearingSheet(OpenSetup& setup)
{
    QWidget& owner = setup.mainWindow();
    // Closing only hides the dialog, so a closed window is found here and shown again. The main
    // window owns it as its parent.
    auto* window = owner.findChild<GearingSheetWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new GearingSheetWindow(setup);
        // Filled before adjustSize, since the size comes from the table's contents.
        window->refresh();
        window->adjustSize();
        placeToolWindow(*window, owner);
    }
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
    } else {
        window->show();
    }
    // Lets the arrow keys move between cells at once.
    window->table()->setFocus();
    return *window;
}

} // namespace tw
