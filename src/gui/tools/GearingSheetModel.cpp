/*
 * Shows one gearing sheet as table cells; setSheet replaces sheet and locale together, and data
 * makes each text from them on request.
 */
#include "gui/tools/GearingSheetModel.h"

#include "core/gearing/GearingSheetText.h"

namespace tw {

void GearingSheetModel::setSheet(gearing::GearingSheet sheet, const QLocale& locale)
{
    // Compared before the move below overwrites the old count. From five gears to six the model
    // resets; from five to five the cells are only reported as changed.
    const bool sameShape = sheet.gears.size() == m_sheet.gears.size();
    if (!sameShape)
        beginResetModel();
    m_sheet = std::move(sheet);
    m_locale = locale;
    if (!sameShape)
        endResetModel();
    else if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int GearingSheetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_sheet.gears.size());
}

int GearingSheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : gearing::GearingColumnCount;
}

QVariant GearingSheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return gearing::gearingCellText(m_sheet.gears[static_cast<size_t>(index.row())], index.column(), m_locale);
    if (role == Qt::TextAlignmentRole)
        return index.column() == gearing::GearSetColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                        : int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant GearingSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return gearing::gearingColumnTitles().value(section);
    // For row headers the base class gives numbers from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace tw
