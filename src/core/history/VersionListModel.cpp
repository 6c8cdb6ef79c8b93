/*
 * Shows one file's versions as a table from a copy that load() reads out of the database. An edit
 * is written to the database first and to the copy only if that worked, so the table does not show
 * what was not stored. Refusals and failed writes are reported through refused().
 */
#include "core/history/VersionListModel.h"

#include "core/history/LapTime.h"

#include <QLocale>

namespace tw::history {

namespace {
// Indexed by column number, so the captions must stand in the order of the column constants.
const char* const Headers[VersionListModel::ColumnCount] = {"Time",     "Summary",    "Clinic",
                                                            "Lap Time", "Conditions", "Notes"};
} // namespace

void VersionListModel::load(HistoryDatabase* db, const FileKey& file)
{
    beginResetModel();
    // The pointer is kept for later edits, so the database must stay alive until another load()
    // replaces it. Null gives an empty table that refuses edits.
    m_db = db;
    m_file = file;
    m_versions = db ? db->versions(file) : std::vector<Version>{};
    endResetModel();
}

int VersionListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_versions.size());
}

int VersionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VersionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Version& v = version(index.row());
    // Editing starts from the shown text; for a lap time that is a form parseLapTime() accepts.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Time:
        return QLocale().toString(v.savedAt.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Summary:
        return v.summary;
    case Complaints:
        return v.complaints.join(QStringLiteral("; "));
    case LapTime:
        return v.lapMs ? lapTimeText(*v.lapMs) : QString();
    case Conditions:
        return v.conditions;
    case Notes:
        return v.notes;
    default:
        return {};
    }
}

QVariant VersionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromLatin1(Headers[section]);
}

Qt::ItemFlags VersionListModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Relies on the lap time, conditions and notes being the last columns; a column added after
    // them would become editable too.
    return index.column() >= LapTime ? flags | Qt::ItemIsEditable : flags;
}

bool VersionListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_db || role != Qt::EditRole || !index.isValid() || index.column() < LapTime)
        return false;
    Version& v = m_versions[static_cast<size_t>(index.row())];
    const QString text = value.toString();
    bool written = false;
    if (index.column() == LapTime) {
        // A blank text passes as ok with no time, so emptying the cell clears the stored lap.
        const LapInput lap = parseLapTime(text);
        if (!lap.ok()) {
            emit refused(lap.refusal);
            return false;
        }
        written = m_db->setLap(v.id, lap.ms);
        if (written)
            v.lapMs = lap.ms;
    } else if (index.column() == Conditions) {
        written = m_db->setConditions(v.id, text);
        if (written)
            v.conditions = text;
    } else {
        written = m_db->setNotes(v.id, text);
        if (written)
            v.notes = text;
    }
    if (!written) {
        emit refused(m_db->error());
        return false;
    }
    // Sent only after the copy is updated, because views read the cell again on this signal.
    emit dataChanged(index, index);
    emit edited();
    return true;
}

} // namespace tw::history
