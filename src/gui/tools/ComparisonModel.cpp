/*
 * Feeds a table view from one compare::Comparison, one row per compared quantity. setComparison is
 * the way in: it either swaps the cells in place or resets the model, as sameRows decides, and the
 * views then ask for the cells again. Text, font, colour and the filter role are read from the
 * same row, so they agree on what differs.
 */
#include "gui/tools/ComparisonModel.h"

#include <QColor>
#include <QFont>

namespace tw {

namespace {

// Dark enough to read as text on white and on a selected row's highlight.
const QColor DifferenceColour(160, 40, 0);

// Compares by position, so the same quantities in another order count as different rows. Only the
// quantities matter here; changed texts do not make it false.
bool sameRows(const compare::Comparison& a, const compare::Comparison& b)
{
    if (a.rows.size() != b.rows.size())
        return false;
    for (size_t i = 0; i < a.rows.size(); ++i)
        if (a.rows[i].quantity != b.rows[i].quantity)
            return false;
    return true;
}

QString cellText(const compare::ComparedRow& row, int column)
{
    switch (column) {
    case ComparisonModel::QuantityColumn:
        return row.caption;
    case ComparisonModel::MineColumn:
        return row.mine;
    case ComparisonModel::OtherColumn:
        return row.other;
    default:
        return row.difference;
    }
}

} // namespace

ComparisonModel::ComparisonModel(const QString& otherName, QObject* parent)
    : QAbstractTableModel(parent), m_otherName(otherName)
{
}

void ComparisonModel::setComparison(compare::Comparison comparison)
{
    // Has to run before the move, which replaces the old rows it compares.
    if (sameRows(m_comparison, comparison)) {
        m_comparison = std::move(comparison);
        // With no rows there is no last row to name: rowCount() - 1 would be -1. Three rows give
        // the range (0, 0) to (2, 3).
        if (!m_comparison.rows.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        return;
    }
    beginResetModel();
    m_comparison = std::move(comparison);
    endResetModel();
}

int ComparisonModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : static_cast<int>(m_comparison.rows.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ComparisonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const compare::ComparedRow& row = m_comparison.rows[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, index.column());
    case Qt::AccessibleTextRole: {
        const QString text = cellText(row, index.column());
        // Added in the first column alone, so a screen reader does not repeat it in every cell of
        // the row.
        return row.differs && index.column() == QuantityColumn ? text + QStringLiteral(", differs") : text;
    }
    case Qt::FontRole:
        if (row.differs) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        return row.differs ? QVariant(DifferenceColour) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == QuantityColumn ? QVariant() : QVariant(Qt::AlignCenter);
    case DiffersRole:
        return row.differs ? QStringLiteral("true") : QStringLiteral("false");
    case QuantityRole:
        return row.quantity;
    default:
        return {};
    }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles keep Qt's defaults, such as row numbers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case QuantityColumn:
        return QStringLiteral("Quantity");
    case MineColumn:
        return QStringLiteral("This setup");
    case OtherColumn:
        return m_otherName;
    default:
        return QStringLiteral("Difference");
    }
}

} // namespace tw
