// Copies the selected rows of a table view as tab-separated text, the header line first, in the order
// the view shows them.
#pragma once

#include <QString>

class QTableView;

namespace tw {

QString selectedRowsText(const QTableView& table);
// Puts selectedRowsText on the clipboard; nothing when no row is selected.
void copySelectedRows(const QTableView& table);

} // namespace tw
