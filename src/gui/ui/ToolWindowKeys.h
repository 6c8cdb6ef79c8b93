// Keys every window beside the main window has: Ctrl+W closes it and F1 opens the manual at the
// window's own section. The keyboard shortcuts list reads the same table.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace tw {

struct NamedKey
{
    QString command;
    QKeySequence key;
};

// The keys addToolWindowKeys gives, for the shortcuts list.
QList<NamedKey> toolWindowKeys();
void addToolWindowKeys(QWidget& window, const QString& helpSection);

// Down in a search line moves into the list it filters, on its first row when none is current.
void searchLeadsInto(QLineEdit& search, QAbstractItemView& list);

} // namespace tw
