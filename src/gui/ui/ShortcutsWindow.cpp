/*
 * Builds a table of keyboard shortcuts by walking the menu bar's actions and appending the keys
 * shared by the tool windows. The rows are gathered once, while the window is constructed, so
 * shortcuts changed later appear only in a newly opened window. The window closes by its button,
 * by Ctrl+W or by the platform's cancel key, and deletes itself then.
 */
#include "gui/ui/ShortcutsWindow.h"

#include "gui/ui/ToolWindowKeys.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tw {

namespace {

// "&Save As..." becomes "Save As".
QString plain(QString text)
{
    return text.remove('&').remove(QStringLiteral("...")).trimmed();
}

// Walks the menu depth first, so rows keep the menus' order. The path grows with each level:
// "Tools" and a submenu "&Export" give "Tools > Export".
void addMenuRows(const QMenu& menu, const QString& where, QList<ShortcutRow>& rows)
{
    for (const QAction* action : menu.actions()) {
        // An entry that opens a submenu gets no row itself, only those of its contents.
        if (action->menu()) {
            addMenuRows(*action->menu(), where + " > " + plain(action->text()), rows);
            continue;
        }
        // Drops separators too, as they carry no shortcut.
        if (action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        rows.append({where, plain(action->text()), keys.join(QStringLiteral(", "))});
    }
}

} // namespace

QList<ShortcutRow> shortcutRows(const QMenuBar& bar)
{
    QList<ShortcutRow> rows;
    for (const QAction* action : bar.actions())
        if (action->menu())
            addMenuRows(*action->menu(), plain(action->text()), rows);
    // These keys belong to actions of the other windows, so the walk through the menu bar cannot
    // find them.
    for (const NamedKey& key : toolWindowKeys())
        rows.append({QStringLiteral("Windows beside the main window"), key.command,
                     key.key.toString(QKeySequence::NativeText)});
    return rows;
}

ShortcutsWindow::ShortcutsWindow(const QMenuBar& bar, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("ShortcutsWindow");
    setWindowTitle("Keyboard Shortcuts");
    // The window must be created with new, and a pointer kept to it dangles after closing unless
    // it is guarded, for example by QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    const QList<ShortcutRow> rows = shortcutRows(bar);
    Table = new QTableWidget(static_cast<int>(rows.size()), 3, this);
    Table->setObjectName("ShortcutsTable");
    Table->setAccessibleName("Keyboard shortcuts");
    Table->setHorizontalHeaderLabels({"Menu", "Command", "Keys"});
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then moves on to the Close button instead of stepping through the cells.
    Table->setTabKeyNavigation(false);
    for (int r = 0; r < rows.size(); ++r) {
        const ShortcutRow& row = rows[r];
        const QString cells[] = {row.where, row.command, row.keys};
        for (int c = 0; c < 3; ++c)
            Table->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    Table->resizeColumnsToContents();
    Table->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The standard Close button has the reject role, so it is rejected that fires, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(buttons);
    addToolWindowKeys(*this, QStringLiteral("Keyboard"));
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence::Cancel);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    // Fits the window to the table plus room for margins and the button, at least 400 wide and at
    // most 600 high. Forty rows of 20 pixels already make 800, so the height stops at 600 and the
    // table scrolls.
    const int width = Table->horizontalHeader()->length() + 2 * Table->frameWidth() + 40;
    const int height = Table->verticalHeader()->length() + Table->horizontalHeader()->height() + 80;
    resize(std::max(width, 400), std::min(height, 600));
}

} // namespace tw
