// The compare window's table: one row per compared quantity, columns "Quantity", "This setup", the
// other file's name and "Difference". Rows that differ are bold and coloured, say "differs" to a screen
// reader and carry DiffersRole for the "Only differences" filter. A new comparison of the same rows only
// changes the cells, so the view keeps its selection while the main window is edited.
#pragma once

#include "core/compare/SetupComparison.h"

#include <QAbstractTableModel>
#include <QString>

namespace tw {

class ComparisonModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { QuantityColumn, MineColumn, OtherColumn, DifferenceColumn, ColumnCount };
    enum Role {
        DiffersRole = Qt::UserRole, // "true" or "false", for a text filter
        QuantityRole                // the row's index into compare::windowQuantities()
    };

    ComparisonModel(const QString& otherName, QObject* parent = nullptr);

    void setComparison(compare::Comparison comparison);
    const compare::Comparison& comparison() const { return m_comparison; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString m_otherName;
    compare::Comparison m_comparison;
};

} // namespace tw
