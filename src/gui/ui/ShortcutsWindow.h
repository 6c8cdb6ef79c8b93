// Help > Keyboard Shortcuts: every menu command that has keys, read from the menu bar's own actions, and
// the keys of the windows beside the main window, in one table.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QMenuBar;
class QTableWidget;

namespace tw {

struct ShortcutRow
{
    QString where;   // "File", "Tools > Save As Format", "Tool windows"
    QString command; // without its mnemonic or dots
    QString keys;    // as the menu shows them, several joined by ", "
};

QList<ShortcutRow> shortcutRows(const QMenuBar& bar);

class ShortcutsWindow : public QWidget
{
    Q_OBJECT
public:
    ShortcutsWindow(const QMenuBar& bar, QWidget* parent);

    QTableWidget* Table = nullptr;
};

} // namespace tw
