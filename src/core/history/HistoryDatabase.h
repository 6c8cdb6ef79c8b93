// The setup history: every saved version of every setup file, kept in one SQLite file per user. Each
// version holds the exact bytes written, where and for which car they were, when, a one-line summary of
// what changed, the handling complaints the clinic answered in it, and what the user noted of it on track
// (lap time, conditions, notes). A small key-value
// table keeps other per-car or per-track figures.
//
// Several copies of the program and the command line may write at once: the file runs in write-ahead
// logging with a busy timeout. A file of a newer schema is refused and left as it is. Every statement
// binds its values. A call that fails returns false (or nothing) and error() says why.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace tw::history {

// The schema this program writes; older files are migrated up to it, newer ones refused.
constexpr int SchemaVersion = 3;

// Which file a version belongs to: the installation folder and the path inside it ("Players/Bob/Setups/
// Monza/race.ga1"); a file outside any installation has an empty installation and its absolute path.
struct FileKey
{
    QString installation;
    QString path;
    bool operator==(const FileKey&) const = default;
};

struct NewVersion
{
    FileKey file;
    QString player;
    QString track;
    QString mod; // as the Mod list names it
    QString chassis;
    QString formula;
    QByteArray bytes;
    QDateTime savedAt;
    QString summary;
    bool outside = false;   // found on disk, written by another program
    QStringList complaints; // what the handling clinic was asked before this save, as its window lists them
};

struct Version
{
    qint64 id = 0;
    FileKey file;
    QString player;
    QString track;
    QString mod;
    QString chassis;
    QString formula;
    QDateTime savedAt;
    QString summary;
    bool outside = false;
    QStringList complaints;
    std::optional<int> lapMs;
    QString conditions;
    QString notes;
};

// What the library shows of a file's history.
struct FileHistory
{
    int versions = 0;
    std::optional<int> bestLapMs;
};

class HistoryDatabase
{
public:
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // Opens (creating it and its folder when missing) and brings an older schema up to date; nothing,
    // with the reason in error, when the file is damaged, locked past the timeout, or of a newer schema.
    static std::unique_ptr<HistoryDatabase> open(const QString& path, QString& error);

    const QString& path() const { return m_path; }
    // The Qt connection's name, for a tool that must reach the same connection.
    const QString& connectionName() const { return m_connection; }
    const QString& error() const { return m_error; }

    // The new version's id, or nothing.
    std::optional<qint64> addVersion(const NewVersion& version);
    // Newest first; the bytes are left out (bytes() reads them).
    std::vector<Version> versions(const FileKey& file);
    std::optional<Version> version(qint64 id);
    std::optional<QByteArray> bytes(qint64 id);
    // The newest version's id and bytes.
    struct Latest
    {
        qint64 id = 0;
        QByteArray bytes;
    };
    std::optional<Latest> latest(const FileKey& file);
    // Every file of an installation that has versions, by its path inside it.
    QHash<QString, FileHistory> filesOf(const QString& installation);
    FileHistory fileHistory(const FileKey& file);

    // No lap time clears it.
    bool setLap(qint64 id, std::optional<int> lapMs);
    bool setConditions(qint64 id, const QString& text);
    bool setNotes(qint64 id, const QString& text);

    // Free figures by scope ("GT/Monza") and key ("fuel per lap"); value() is empty when none is kept
    // (error() empty) or the file cannot be read (error() says why).
    bool setValue(const QString& scope, const QString& key, const QString& value);
    std::optional<QString> value(const QString& scope, const QString& key);

private:
    HistoryDatabase(QString path, QString connection);
    bool prepare();
    bool fail(const QString& reason);
    bool setText(qint64 id, const char* column, const QString& text);
    // The version's row with the columns named, read to its first row; nothing (and the error) when the
    // query fails or no version has the id.
    std::optional<QSqlQuery> versionRow(qint64 id, const QString& columns);

    QString m_path;
    QString m_connection;
    QString m_error;
};

} // namespace tw::history
