// The setup library as a table: one row per setup file of a scan, the columns a person tells setups
// apart by. A new scan is merged in by path, so rows that stay keep their place and selection while
// files come and go. LibraryFilter narrows and sorts it for a view: a search over every column's text
// and the mod, player and track choices.
#pragma once

#include "core/history/HistoryDatabase.h"
#include "core/library/LibraryScan.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <array>

namespace tw::library {

class LibraryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Player, Track, File, Mod, Chassis, Formula, Format, Modified, Versions, BestLap, Notes, ColumnCount };
    // The value a column sorts by: the time itself for Modified, the numbers of Versions and Best Lap (no
    // lap time last), the shown text elsewhere.
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Takes a scan's entries: rows whose file is gone are removed, changed ones updated, new ones added.
    void setEntries(const std::vector<LibraryEntry>& entries);
    const LibraryEntry& entry(int row) const { return m_rows[static_cast<size_t>(row)].entry; }
    // The text a column shows of a row.
    const QString& text(int row, int column) const { return m_rows[static_cast<size_t>(row)].texts[column]; }
    // The row of a path; -1 when it is not listed.
    int rowOf(const QString& path) const;
    // A notes edit shown at once, before the next scan sees the file.
    void setNotesLine(int row, const QString& line);
    // The saved versions of the installation's files, by their paths inside installDir (as the history
    // gives them); files without versions show none.
    void setHistory(const QString& installDir, const QHash<QString, history::FileHistory>& files);

private:
    // A row keeps the texts it shows: searching and sorting thousands of rows reads them often.
    struct Row
    {
        explicit Row(const LibraryEntry& e);
        LibraryEntry entry;
        std::array<QString, ColumnCount> texts;
        history::FileHistory history;
    };
    void reindex();
    void showHistory(Row& row) const;

    std::vector<Row> m_rows;
    QHash<QString, int> m_rowOfPath;
    QString m_historyDir;
    QHash<QString, history::FileHistory> m_history;
};

class LibraryFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit LibraryFilter(QObject* parent = nullptr);

    // Rows whose text in any column holds the search, without regard to case.
    void setSearch(const QString& text);
    // -1 for every mod; a row of several possible mods shows under each of them.
    void setMod(int mod);
    // Empty for every player or track.
    void setPlayer(const QString& player);
    void setTrack(const QString& track);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Rows equal in the sorted column keep the order of player, track and file name, wherever a new
    // scan put them.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString m_search;
    int m_mod = -1;
    QString m_player;
    QString m_track;
};

} // namespace tw::library
