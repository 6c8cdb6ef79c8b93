// The versions of one file as a table, newest first: time, summary, the clinic's complaints, lap time,
// conditions and notes. The last three are the user's and are edited in place, each edit written to the database at
// once; a lap time that does not parse is refused with the reason.
#pragma once

#include "core/history/HistoryDatabase.h"

#include <QAbstractTableModel>
#include <vector>

namespace tw::history {

class VersionListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Time, Summary, Complaints, LapTime, Conditions, Notes, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Reads the versions of file; none without a database.
    void load(HistoryDatabase* db, const FileKey& file);
    const FileKey& file() const { return m_file; }
    const Version& version(int row) const { return m_versions[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // An edit was not taken: a lap time that does not parse, or the database refused it.
    void refused(const QString& reason);
    void edited();

private:
    HistoryDatabase* m_db = nullptr;
    FileKey m_file;
    std::vector<Version> m_versions;
};

} // namespace tw::history
