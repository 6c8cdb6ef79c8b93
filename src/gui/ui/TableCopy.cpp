/*
 * Turns the selected rows of a table view into tab-separated lines under a header line, and puts
 * that text on the clipboard.
 */
#include "gui/ui/TableCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>

namespace tw {

QString selectedRowsText(const QTableView& table)
{
    const QAbstractItemModel* model = table.model();
    if (!model || !table.selectionModel())
        return QString();
    // Counts only rows selected across all their columns; single selected cells give nothing. The
    // indexes come in no dependable order, hence the sort by row.
    QModelIndexList selected = table.selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    if (selected.isEmpty())
        return QString();
    QStringList lines;
    QStringList header;
    for (int c = 0; c < model->columnCount(); ++c)
        header << model->headerData(c, Qt::Horizontal).toString();
    lines << header.join('\t');
    for (const QModelIndex& index : selected) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(index.row(), c).data().toString();
        lines << cells.join('\t');
    }
    // The last line ends with a newline as well, so text pasted after it starts on a new line.
    return lines.join('\n') + '\n';
}

void copySelectedRows(const QTableView& table)
{
    const QString text = selectedRowsText(table);
    // With no text the clipboard keeps what it held.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace tw
