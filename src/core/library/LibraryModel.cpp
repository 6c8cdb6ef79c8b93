/*
 * Holds one row per setup file, with its shown texts prepared in advance, and a proxy that filters
 * and sorts those rows. A scan's entries are merged by path through a path-to-row hash, which has
 * to be rebuilt when row numbers change. Version counts and lap times arrive separately and are
 * kept by the model, so rows added or rebuilt later get them too. The proxy reads entries and
 * texts straight from the model, so its source must be a LibraryModel.
 */
#include "core/library/LibraryModel.h"

#include "core/history/LapTime.h"

#include <QLocale>
#include <algorithm>
#include <limits>

namespace tw::library {

namespace {

// The order must match the Column enum, since the section number is the index.
const char* const Headers[LibraryModel::ColumnCount] = {
    "Player", "Track", "File", "Mod", "Chassis", "Formula", "Format", "Modified", "Versions", "Best Lap", "Notes"};

} // namespace

int LibraryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The texts follow the order of the Column enum. Versions and BestLap start empty and are filled
// by showHistory, which therefore has to run after each construction of a row.
LibraryModel::Row::Row(const LibraryEntry& e)
    : entry(e), texts{
                    e.player,       e.track,        e.fileName,    modText(e),
                    chassisText(e), formulaText(e), formatText(e), QLocale().toString(e.modified, QLocale::ShortFormat),
                    QString(),      QString(),      e.notesLine}
{
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(index.row(), index.column());
    if (role == SortRole) {
        const Row& row = m_rows[static_cast<size_t>(index.row())];
        // Typed values make 10 versions sort after 9, which text would not. A missing lap time
        // counts as the largest int and so comes last in ascending order.
        switch (index.column()) {
        case Modified:
            return row.entry.modified;
        case Versions:
            return row.history.versions;
        case BestLap:
            return row.history.bestLapMs.value_or(std::numeric_limits<int>::max());
        default:
            return text(index.row(), index.column());
        }
    }
    return {};
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromLatin1(Headers[section]);
}

int LibraryModel::rowOf(const QString& path) const
{
    return m_rowOfPath.value(path, -1);
}

// rowOf answers from this hash, so it has to be rebuilt after rows are inserted or removed.
void LibraryModel::reindex()
{
    m_rowOfPath.clear();
    m_rowOfPath.reserve(static_cast<qsizetype>(m_rows.size()));
    for (size_t row = 0; row < m_rows.size(); ++row)
        m_rowOfPath.insert(m_rows[row].entry.path, static_cast<int>(row));
}

void LibraryModel::setEntries(const std::vector<LibraryEntry>& entries)
{
    // With no rows there is no place or selection to keep, so one reset replaces the merge.
    if (m_rows.empty()) {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(entries.size());
        for (const LibraryEntry& e : entries)
            showHistory(m_rows.emplace_back(e));
        reindex();
        endResetModel();
        return;
    }
    QHash<QString, const LibraryEntry*> incoming;
    incoming.reserve(static_cast<qsizetype>(entries.size()));
    // The hash points into entries, which outlives it because both are used within this call.
    for (const LibraryEntry& e : entries)
        incoming.insert(e.path, &e);

    // Gone files, last row first so that the rows still to remove keep their numbers.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (incoming.contains(entry(row).path))
            continue;
        // Neighbouring gone files are removed as one run. With rows A B C D and B and C gone, the
        // loop stops at row 2, first moves back to 1, and rows 1 to 2 are erased. Continuing from
        // first then leads to row 0, as D has been checked already.
        int first = row;
        while (first > 0 && !incoming.contains(entry(first - 1).path))
            --first;
        beginRemoveRows({}, first, row);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + row + 1);
        endRemoveRows();
        row = first;
    }
    // The removals shifted the rows, and the loop below looks them up by path.
    reindex();

    std::vector<Row> added;
    for (const LibraryEntry& e : entries) {
        const int row = rowOf(e.path);
        if (row < 0) {
            // New rows are collected first because beginInsertRows needs their number before
            // m_rows changes.
            showHistory(added.emplace_back(e));
        } else if (!(entry(row) == e)) {
            // The row is replaced at the same position and with the same path, so the hash stays
            // right. The fresh row has no history texts until showHistory sets them.
            m_rows[static_cast<size_t>(row)] = Row(e);
            showHistory(m_rows[static_cast<size_t>(row)]);
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        }
    }
    if (added.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    // Rebuilt before endInsertRows, so whoever reacts to the inserted rows can already find them
    // with rowOf.
    reindex();
    endInsertRows();
}

void LibraryModel::showHistory(Row& row) const
{
    const QString& path = row.entry.path;
    // History is keyed by the path inside the installation: with "/games/sim" as directory,
    // "/games/sim/Players/Ann/Setups/Spa/a.xy1" is looked up from "Players" on. A path elsewhere
    // gets an empty history, which also clears what the row showed before.
    row.history = path.startsWith(m_historyDir + '/') ? m_history.value(path.mid(m_historyDir.size() + 1))
                                                      : history::FileHistory{};
    row.texts[Versions] = row.history.versions > 0 ? QString::number(row.history.versions) : QString();
    row.texts[BestLap] = row.history.bestLapMs ? history::lapTimeText(*row.history.bestLapMs) : QString();
}

void LibraryModel::setHistory(const QString& installDir, const QHash<QString, history::FileHistory>& files)
{
    // Both members are set before the loop because showHistory reads them, and setEntries uses
    // them again for later rows.
    m_historyDir = installDir;
    m_history = files;
    for (Row& row : m_rows)
        showHistory(row);
    // One range covers both columns because Versions and BestLap are neighbours in the enum.
    if (!m_rows.empty())
        emit dataChanged(index(0, Versions), index(rowCount() - 1, BestLap));
}

void LibraryModel::setNotesLine(int row, const QString& line)
{
    Row& r = m_rows[static_cast<size_t>(row)];
    // The entry is updated along with the text, so a later scan that finds the same line and no
    // other difference compares equal and leaves the row alone. The row must be in range.
    r.entry.notesLine = line;
    r.texts[Notes] = line;
    emit dataChanged(index(row, Notes), index(row, Notes));
}

LibraryFilter::LibraryFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(LibraryModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    // A file that changes is sorted and filtered again where it now belongs.
    setDynamicSortFilter(true);
}

void LibraryFilter::setSearch(const QString& text)
{
    m_search = text.trimmed();
    invalidateFilter();
}

void LibraryFilter::setMod(int mod)
{
    m_mod = mod;
    invalidateFilter();
}

void LibraryFilter::setPlayer(const QString& player)
{
    m_player = player;
    invalidateFilter();
}

void LibraryFilter::setTrack(const QString& track)
{
    m_track = track;
    invalidateFilter();
}

bool LibraryFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto* model = static_cast<const LibraryModel*>(sourceModel());
    const LibraryEntry& e = model->entry(sourceRow);
    // The choices are combined: a row has to pass mod, player and track before the search is
    // tried. An entry without possible mods is hidden as soon as a mod is chosen.
    if (m_mod >= 0 && std::find(e.mods.begin(), e.mods.end(), m_mod) == e.mods.end())
        return false;
    if (!m_player.isEmpty() && e.player != m_player)
        return false;
    if (!m_track.isEmpty() && e.track != m_track)
        return false;
    if (m_search.isEmpty())
        return true;
    for (int column = 0; column < LibraryModel::ColumnCount; ++column)
        if (model->text(sourceRow, column).contains(m_search, Qt::CaseInsensitive))
            return true;
    return false;
}

bool LibraryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Two rows count as equal when neither is less than the other by the sort role. Then the first
    // difference in player, track or file name decides, so two files with the same version count
    // are ordered by player first.
    if (QSortFilterProxyModel::lessThan(left, right))
        return true;
    if (QSortFilterProxyModel::lessThan(right, left))
        return false;
    const auto* model = static_cast<const LibraryModel*>(sourceModel());
    for (int column : {LibraryModel::Player, LibraryModel::Track, LibraryModel::File}) {
        const int order =
            QString::compare(model->text(left.row(), column), model->text(right.row(), column), Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
    }
    return false;
}

} // namespace tw::library
