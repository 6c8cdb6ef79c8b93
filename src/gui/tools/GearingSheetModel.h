// The gearing sheet as a table model: one row per gear, the sheet's columns, every cell the sheet's own
// text. The window hands it a new sheet after every change of the setup.
#pragma once

#include "core/gearing/GearingSheet.h"

#include <QAbstractTableModel>
#include <QLocale>

namespace tw {

class GearingSheetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GearingSheetModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Keeps the current cell of a view when the gears stay as many.
    void setSheet(gearing::GearingSheet sheet, const QLocale& locale);
    const gearing::GearingSheet& sheet() const { return m_sheet; }
    const QLocale& locale() const { return m_locale; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    gearing::GearingSheet m_sheet;
    QLocale m_locale;
};

} // namespace tw
