/*
 * Shows the edited setup and another file's setup row by row, and copies values from the other
 * into the edited one. refresh compares the main window's shown rows with the cached rows of
 * m_other and gives the result to the model, which the table sees through a filter. Row numbers
 * from the table must therefore be mapped back to the model before they index the comparison. Each
 * take runs from model rows to takeable quantities, then through compare::takeOtherValues to
 * either a message or one applyEdit. The setupShown signal leads back to refresh, and m_other
 * itself is not changed here.
 */
#include "gui/tools/CompareWindow.h"

#include "core/compare/TakeValues.h"
#include "core/platform/Dialogs.h"
#include "gui/tools/ComparisonModel.h"
#include "gui/ui/TableCopy.h"
#include "gui/ui/ToolWindowKeys.h"
#include "gui/ui/ToolWindowPlacement.h"
#include "gui/window/OpenSetup.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace tw {

namespace {

constexpr int RowPadding = 6; // above and below a row's text

QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CompareWindow::CompareWindow(OpenSetup& setup, SetupDocument other, const QString& fileName)
    : QWidget(&setup.mainWindow(), Qt::Window), m_setup(setup), m_other(std::move(other)),
      m_model(new ComparisonModel(fileName, this)), m_filter(new QSortFilterProxyModel(this)),
      m_table(new QTableView(this)), m_count(new QLabel(this)),
      m_onlyDifferences(new QCheckBox(QStringLiteral("&Only differences"), this)),
      m_useOther(makeButton(QStringLiteral("&Use Other Value"), QStringLiteral("UseOtherValue"), this)),
      m_useAll(makeButton(QStringLiteral("Use &All"), QStringLiteral("UseAll"), this))
{
    setObjectName(QStringLiteral("CompareWindow"));
    // Closing destroys the window along with its copy of the other file, so it must be created
    // with new, and a pointer kept elsewhere is dead after the close. The main window is its
    // parent and deletes it too if it goes first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Compare - ") + fileName);

    m_filter->setSourceModel(m_model);
    // The filter matches this role's value as text, which is why the check box below sets the word
    // "true" as its pattern; clearing the pattern lets all rows through.
    m_filter->setFilterRole(ComparisonModel::DiffersRole);
    m_table->setObjectName(QStringLiteral("ComparisonTable"));
    m_table->setAccessibleName(QStringLiteral("Compared values"));
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows, taken from the font: text 16 pixels high gives rows of 22.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + RowPadding);
    m_count->setObjectName(QStringLiteral("DifferenceCount"));
    m_onlyDifferences->setObjectName(QStringLiteral("OnlyDifferences"));
    QPushButton* close = makeButton(QStringLiteral("Close"), QStringLiteral("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_useOther);
    buttons->addWidget(m_useAll);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_onlyDifferences);
    layout->addWidget(m_table);
    layout->addLayout(buttons);

    // The filter only follows the box; it changes nothing the window holds.
    connect(m_onlyDifferences, &QCheckBox::toggled, this,
            [this](bool only) { m_filter->setFilterFixedString(only ? QStringLiteral("true") : QString()); });
    // Double click or Enter on a row takes that row alone, whatever else is selected. A row that
    // cannot be taken yields an empty list, and take then does nothing.
    connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        take(takeableQuantities({m_filter->mapToSource(index).row()}), std::nullopt);
    });
    // Has to come after setModel, which gives the table a new selection model; a connection to the
    // earlier one would hear nothing.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CompareWindow::followSelection);
    connect(m_useOther, &QPushButton::clicked, this, &CompareWindow::useOtherValue);
    connect(m_useAll, &QPushButton::clicked, this, &CompareWindow::useAll);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Esc as a dialog does, so the key is bound here.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    addToolWindowKeys(*this, QStringLiteral("Compare With"));
    // Ctrl+C takes the selected rows whole, with the header, not the one cell a table view would copy.
    auto* copy = new QAction(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("CompareCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, [this] { copySelectedRows(*m_table); });
    addAction(copy);
    // With this window as the receiver, Qt drops the connection when the window is destroyed, and
    // later edits do not reach a dead object.
    connect(&setup, &OpenSetup::setupShown, this, &CompareWindow::refresh);

    refresh();
}

void CompareWindow::refresh()
{
    const compare::ShownSetup& mine = m_setup.shownSetup();
    // m_other stays the same for the window's life, so its rows go stale only through the display
    // options. Both sides must be made with the same options, or a mere change of units would look
    // like a difference.
    if (m_otherShown.values.empty() || !(m_otherShown.options == mine.options))
        m_otherShown = compare::ShownSetup{mine.options, compare::shownValues(m_other, mine.options)};
    m_model->setComparison(compare::compareShown(mine.values, m_otherShown.values, mine.options.locale));
    const compare::Comparison& comparison = m_model->comparison();
    // The verb follows the number that differ: "1 of 120 values differs", but "0 of 120 values
    // differ".
    m_count->setText(QStringLiteral("%1 of %2 values %3")
                         .arg(comparison.differing)
                         .arg(comparison.rows.size())
                         .arg(comparison.differing == 1 ? QStringLiteral("differs") : QStringLiteral("differ")));
    // An edit can change which rows are takeable without touching the selection, so the buttons
    // are brought up to date here as well.
    followSelection();
}

void CompareWindow::useOtherValue()
{
    take(takeableQuantities(selectedRows()), std::nullopt);
}

// Goes through the comparison's own rows, not the table's, so rows hidden by "Only differences"
// are considered too.
void CompareWindow::useAll()
{
    std::vector<int> rows(m_model->comparison().rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    take(takeableQuantities(rows), QStringLiteral("Use All"));
}

// A single quantity is named after the first row that carries it; any other number of them gets
// the plural text.
QString CompareWindow::takeName(const std::vector<int>& quantities) const
{
    if (quantities.size() != 1)
        return QStringLiteral("Use Other Values");
    for (const compare::ComparedRow& row : m_model->comparison().rows)
        if (row.quantity == quantities.front())
            return QStringLiteral("Use Other Value: ") + row.name;
    return QStringLiteral("Use Other Value");
}

void CompareWindow::take(const std::vector<int>& quantities, const std::optional<QString>& name)
{
    // Nothing to take means no edit, and so no empty undo step.
    if (quantities.empty())
        return;
    const std::variant<SetupContent, UserMessage> taken =
        compare::takeOtherValues(m_setup.document(), m_other, quantities, m_setup.displayOptions());
    // On a refusal the user gets the message and the edited setup stays as it was.
    if (const UserMessage* refused = std::get_if<UserMessage>(&taken)) {
        m_setup.dialogs().message(refused->text, refused->icon, refused->title);
        return;
    }
    // The name is worked out before applyEdit runs, while the comparison still holds the rows the
    // quantities came from.
    m_setup.applyEdit(std::get<SetupContent>(taken), name.value_or(takeName(quantities)));
}

// Expects model rows. The range check drops the -1 of an index that maps to nothing, and sorting
// makes the result independent of the order of selection: rows 7, 2 and -1 with quantities 30 and
// 12 give 12, 30.
std::vector<int> CompareWindow::takeableQuantities(const std::vector<int>& sourceRows) const
{
    std::vector<int> quantities;
    const std::vector<compare::ComparedRow>& rows = m_model->comparison().rows;
    for (int row : sourceRows)
        if (row >= 0 && row < static_cast<int>(rows.size()) && compare::isTakeable(rows[static_cast<size_t>(row)]))
            quantities.push_back(rows[static_cast<size_t>(row)].quantity);
    std::sort(quantities.begin(), quantities.end());
    return quantities;
}

std::vector<int> CompareWindow::selectedRows() const
{
    std::vector<int> rows;
    // The filter shifts row numbers: when only model rows 3 and 8 are shown, the table's row 1 is
    // the model's row 8.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.push_back(m_filter->mapToSource(index).row());
    return rows;
}

void CompareWindow::followSelection()
{
    // The same two calls useOtherValue makes, so the button is enabled exactly when a press would
    // have something to take.
    m_useOther->setEnabled(!takeableQuantities(selectedRows()).empty());
    const std::vector<compare::ComparedRow>& rows = m_model->comparison().rows;
    m_useAll->setEnabled(std::any_of(rows.begin(), rows.end(),
                                     [](const compare::ComparedRow& row) { return compare::isTakeable(row); }));
}

// Only the first show sizes and places the window; a later one keeps the size and position the
// user has given it.
void CompareWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed)
        placeBesideMainWindow();
    m_placed = true;
}

void CompareWindow::placeBesideMainWindow()
{
    // Sized once shown, when the table has its final font: every column readable without scrolling sideways.
    // Measured with the last column at its own width; it stretches with the window afterwards.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->resizeColumnsToContents();
    const QMargins margins = layout()->contentsMargins();
    // Room for the vertical scroll bar is counted even when it is not showing. Columns of 400, a
    // bar of 17 and a frame of 1 on each side make 419, and the layout's margins are added below.
    const int tableWidth = m_table->horizontalHeader()->length() + m_table->verticalScrollBar()->sizeHint().width() +
                           2 * m_table->frameWidth();
    m_table->horizontalHeader()->setStretchLastSection(true);
    const QWidget& mainWindow = m_setup.mainWindow();
    // Never narrower than the layout asks for, and as high as the main window. This comes before
    // placeToolWindow, which then works with the final size.
    resize(std::max(tableWidth + margins.left() + margins.right(), sizeHint().width()), mainWindow.height());
    placeToolWindow(*this, mainWindow);
}

} // namespace tw
