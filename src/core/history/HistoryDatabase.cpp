/*
 * Keeps versions and loose figures in SQLite through one named Qt connection per object. open()
 * builds the object and runs prepare(), which refuses a newer schema, switches the file to
 * write-ahead logging and migrates it under a write lock; an object that fails on the way is not
 * handed out. The reading and writing methods look the connection up by name, run a prepared
 * statement and leave the reason of a failure in m_error through fail(). Version rows are read by
 * position, so VersionColumns and versionOf() have to agree.
 */
#include "core/history/HistoryDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <iterator>

namespace tw::history {

namespace {

// Long enough for another copy's save to finish, short enough that a stuck lock is reported soon.
constexpr int BusyTimeoutMs = 5000;

// Each step takes the schema from its index to the next version; a new version is one more entry.
const char* const Migrations[][3] = {
    // 0 -> 1: the versions of every file.
    {"CREATE TABLE versions (id INTEGER PRIMARY KEY, installation TEXT NOT NULL, path TEXT NOT NULL, "
     "player TEXT NOT NULL, track TEXT NOT NULL, mod TEXT NOT NULL, chassis TEXT NOT NULL, formula TEXT NOT NULL, "
     "bytes BLOB NOT NULL, saved_at INTEGER NOT NULL, summary TEXT NOT NULL, outside INTEGER NOT NULL, "
     "lap_ms INTEGER, conditions TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '')",
     "CREATE INDEX versions_of_file ON versions (installation, path, id)", nullptr},
    // 1 -> 2: free figures per car or track.
    {"CREATE TABLE kept_values (scope TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
     "PRIMARY KEY (scope, key))",
     nullptr, nullptr},
    // 2 -> 3: the clinic's complaints a version answered, one a line.
    {"ALTER TABLE versions ADD COLUMN complaints TEXT NOT NULL DEFAULT ''", nullptr, nullptr},
};
// Adding a migration without raising SchemaVersion, or the reverse, stops the build. Otherwise
// prepare() would leave a step out or read past the table.
static_assert(std::size(Migrations) == SchemaVersion);

// Qt keeps connections in one table per process, and adding a name twice replaces the first
// connection. The atomic counter gives each database object its own name, even when several
// threads open one.
QString newConnectionName()
{
    static std::atomic_int next{0};
    return QStringLiteral("tw-history-%1").arg(next++);
}

// Prefers SQLite's own message; Qt's combined text stands in when the driver gave none.
QString reasonOf(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// A text bound as text: Qt binds a null QString as NULL, which the NOT NULL columns refuse.
QVariant textValue(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// NULL means no lap time was noted. toInt() alone would turn it into a lap of 0 ms.
std::optional<int> lapOf(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

// Complaint titles are one line each.
constexpr QChar ComplaintSeparator = u'\n';

// versionOf() reads these by position, from id at 0 to complaints at 14. A new column belongs at
// the end, with its own line there, so that the positions before it still hold.
const char* const VersionColumns =
    "id, installation, path, player, track, mod, chassis, formula, saved_at, summary, outside, lap_ms, "
    "conditions, notes, complaints";

// The query must already stand on a row selected with VersionColumns.
Version versionOf(const QSqlQuery& q)
{
    Version v;
    v.id = q.value(0).toLongLong();
    v.file = {q.value(1).toString(), q.value(2).toString()};
    v.player = q.value(3).toString();
    v.track = q.value(4).toString();
    v.mod = q.value(5).toString();
    v.chassis = q.value(6).toString();
    v.formula = q.value(7).toString();
    // Stored as milliseconds since the epoch, so the value does not depend on the time zone it was
    // saved in; whoever shows it converts it to local time.
    v.savedAt = QDateTime::fromMSecsSinceEpoch(q.value(8).toLongLong(), Qt::UTC);
    v.summary = q.value(9).toString();
    v.outside = q.value(10).toBool();
    v.lapMs = lapOf(q.value(11));
    v.conditions = q.value(12).toString();
    v.notes = q.value(13).toString();
    // A version without complaints holds an empty text, which would otherwise split into one empty
    // complaint.
    v.complaints = q.value(14).toString().split(ComplaintSeparator, Qt::SkipEmptyParts);
    return v;
}

} // namespace

HistoryDatabase::HistoryDatabase(QString path, QString connection)
    : m_path(std::move(path)), m_connection(std::move(connection))
{
}

HistoryDatabase::~HistoryDatabase()
{
    // The handle is a temporary that is gone at the end of this statement. A QSqlDatabase still
    // held while removeDatabase() runs would make Qt warn that the connection is in use.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

// The result is false each time, so a caller can record the reason and leave in one statement.
bool HistoryDatabase::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

std::unique_ptr<HistoryDatabase> HistoryDatabase::open(const QString& path, QString& error)
{
    // The constructor is private, out of reach of make_unique. The path is made absolute so that a
    // later change of the working directory does not alter what path() names.
    std::unique_ptr<HistoryDatabase> db(new HistoryDatabase(QFileInfo(path).absoluteFilePath(), newConnectionName()));
    if (!db->prepare()) {
        // The reason is copied out first, because returning destroys the object and closes its
        // connection.
        error = db->error();
        return nullptr;
    }
    return db;
}

namespace {

// Two copies that create the file at once both try to turn WAL on; the one that finds the file busy
// tries again, for as long as a busy write would be waited for.
bool walTurnedOn(QSqlQuery& q)
{
    constexpr int PauseMs = 50;
    // With pauses of 50 ms and a limit of 5000 ms this makes at most 101 tries with 100 pauses
    // between them. An error other than a busy or locked file ends it at once.
    for (int waited = 0;; waited += PauseMs) {
        if (q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
            return true;
        const QString code = q.lastError().nativeErrorCode();
        const bool busy = code == QLatin1String("5") || code == QLatin1String("6"); // SQLITE_BUSY, SQLITE_LOCKED
        if (!busy || waited >= BusyTimeoutMs)
            return false;
        QThread::msleep(PauseMs);
    }
}

} // namespace

bool HistoryDatabase::prepare()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(QStringLiteral("Qt's SQLite driver is not installed"));
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return fail(QStringLiteral("its folder cannot be made"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // The driver reads its options while opening, so they have to be set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return fail(reasonOf(db.lastError()));
    QSqlQuery q(db);
    const auto run = [&q](const QString& sql) { return q.exec(sql); };

    // The schema is read before anything is written, so a newer file stays exactly as it is.
    const auto schema = [&]() -> std::optional<int> {
        // The table is looked up in sqlite_master first, since selecting from a missing table is
        // an error. A new, empty file has to come out as version 0 and not as a failure.
        if (!run(QStringLiteral(
                "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'")) ||
            !q.next())
            return std::nullopt;
        if (q.value(0).toInt() == 0)
            return 0;
        if (!run(QStringLiteral("SELECT version FROM schema_version")))
            return std::nullopt;
        return q.next() ? q.value(0).toInt() : 0;
    };
    std::optional<int> version = schema();
    if (!version)
        return fail(reasonOf(q.lastError()));
    if (*version > SchemaVersion)
        return fail(QStringLiteral("it was made by a newer Tunewright (schema %1; this one reads up to %2)")
                        .arg(*version)
                        .arg(SchemaVersion));
    // Turning WAL on takes the file for itself; once a file is in WAL mode it stays so, and asking
    // again is only a read, which two copies starting at once can both do.
    if (!run(QStringLiteral("PRAGMA journal_mode")) || !q.next())
        return fail(reasonOf(q.lastError()));
    const bool inWal = q.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0;
    if (!inWal && !walTurnedOn(q))
        return fail(reasonOf(q.lastError()));
    // Unlike the journal mode, this setting is not stored in the file. It belongs to the
    // connection and is set at each opening, which is why it comes before the early return below.
    if (!run(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return fail(reasonOf(q.lastError()));
    // A file that is up to date is done here, without asking for the write lock.
    if (*version == SchemaVersion)
        return true;

    // Another copy may be migrating the same file: the write lock first, then the version read again.
    if (!run(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(reasonOf(q.lastError()));
    // The reason is taken before ROLLBACK runs, because that statement goes through the same query
    // and would replace its last error.
    const auto rollBack = [&] {
        const QString reason = reasonOf(q.lastError());
        run(QStringLiteral("ROLLBACK"));
        return fail(reason);
    };
    // While this copy waited for the lock, another may have finished the migration. The version
    // read earlier is then stale, and running its steps again would fail on tables that already
    // exist.
    version = schema();
    if (!version || *version > SchemaVersion)
        return rollBack();
    if (*version == 0 && !run(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")))
        return rollBack();
    // A file at version 1 runs entries 1 and 2 and ends at 3; a new one runs all three. The null
    // entries only pad the rows and are skipped. SQLite rolls back schema changes too, so a
    // failing step leaves the file at its former version.
    for (int step = *version; step < SchemaVersion; ++step)
        for (const char* sql : Migrations[step])
            if (sql && !run(QString::fromLatin1(sql)))
                return rollBack();
    // Deleting before inserting leaves exactly one row, whatever version the file came from.
    q.prepare(QStringLiteral("DELETE FROM schema_version"));
    if (!q.exec())
        return rollBack();
    q.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    q.addBindValue(SchemaVersion);
    if (!q.exec() || !run(QStringLiteral("COMMIT")))
        return rollBack();
    return true;
}

// The lap time, conditions and notes are not part of the insert: they start as NULL and empty
// texts from the schema and are filled in later by their setters.
std::optional<qint64> HistoryDatabase::addVersion(const NewVersion& v)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO versions (installation, path, player, track, mod, chassis, formula, bytes, "
                             "saved_at, summary, outside, complaints) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values are bound by position, so this list must keep the order of the columns named in
    // the statement.
    for (const QVariant& value : {textValue(v.file.installation), textValue(v.file.path), textValue(v.player),
                                  textValue(v.track), textValue(v.mod), textValue(v.chassis), textValue(v.formula),
                                  QVariant(v.bytes), QVariant(v.savedAt.toMSecsSinceEpoch()), textValue(v.summary),
                                  QVariant(v.outside ? 1 : 0), textValue(v.complaints.join(ComplaintSeparator))})
        q.addBindValue(value);
    if (!q.exec()) {
        fail(reasonOf(q.lastError()));
        return std::nullopt;
    }
    // SQLite keeps the last inserted id per connection, so a version added by another copy at the
    // same moment cannot be returned here.
    return q.lastInsertId().toLongLong();
}

std::vector<Version> HistoryDatabase::versions(const FileKey& file)
{
    std::vector<Version> list;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The rows are walked once from first to last, so Qt need not keep those already passed.
    q.setForwardOnly(true);
    // Sorting by id and not by saved_at keeps the order of saving even when the computer's clock
    // was set back between two saves.
    q.prepare(QStringLiteral("SELECT %1 FROM versions WHERE installation = ? AND path = ? ORDER BY id DESC")
                  .arg(QLatin1String(VersionColumns)));
    q.addBindValue(textValue(file.installation));
    q.addBindValue(textValue(file.path));
    if (!q.exec()) {
        fail(reasonOf(q.lastError()));
        return list;
    }
    while (q.next())
        list.push_back(versionOf(q));
    return list;
}

// Column names cannot be bound as values, so they are put into the statement's text. Callers must
// pass fixed names, as version() and bytes() do.
std::optional<QSqlQuery> HistoryDatabase::versionRow(qint64 id, const QString& columns)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT %1 FROM versions WHERE id = ?").arg(columns));
    q.addBindValue(id);
    if (!q.exec()) {
        fail(reasonOf(q.lastError()));
        return std::nullopt;
    }
    if (!q.next()) {
        fail(QStringLiteral("no version %1").arg(id));
        return std::nullopt;
    }
    return q;
}

std::optional<Version> HistoryDatabase::version(qint64 id)
{
    const std::optional<QSqlQuery> row = versionRow(id, QLatin1String(VersionColumns));
    return row ? std::optional<Version>(versionOf(*row)) : std::nullopt;
}

std::optional<QByteArray> HistoryDatabase::bytes(qint64 id)
{
    const std::optional<QSqlQuery> row = versionRow(id, QStringLiteral("bytes"));
    return row ? std::optional<QByteArray>(row->value(0).toByteArray()) : std::nullopt;
}

std::optional<HistoryDatabase::Latest> HistoryDatabase::latest(const FileKey& file)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT id, bytes FROM versions WHERE installation = ? AND path = ? "
                             "ORDER BY id DESC LIMIT 1"));
    q.addBindValue(textValue(file.installation));
    q.addBindValue(textValue(file.path));
    if (!q.exec()) {
        fail(reasonOf(q.lastError()));
        return std::nullopt;
    }
    // A file without versions also returns nothing. Clearing an older error here lets the caller
    // tell that case, with error() empty, from a failed query.
    m_error.clear();
    if (!q.next())
        return std::nullopt;
    return Latest{q.value(0).toLongLong(), q.value(1).toByteArray()};
}

QHash<QString, FileHistory> HistoryDatabase::filesOf(const QString& installation)
{
    QHash<QString, FileHistory> files;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // min() skips NULL, so versions without a lap count but do not affect the best: laps of none,
    // 83456 and 84000 give 3 versions and 83456. A file whose versions all lack a lap gets no best
    // lap.
    q.prepare(QStringLiteral("SELECT path, count(*), min(lap_ms) FROM versions WHERE installation = ? GROUP BY path"));
    q.addBindValue(textValue(installation));
    if (!q.exec()) {
        fail(reasonOf(q.lastError()));
        return files;
    }
    while (q.next())
        files.insert(q.value(0).toString(), FileHistory{q.value(1).toInt(), lapOf(q.value(2))});
    return files;
}

FileHistory HistoryDatabase::fileHistory(const FileKey& file)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT count(*), min(lap_ms) FROM versions WHERE installation = ? AND path = ?"));
    q.addBindValue(textValue(file.installation));
    q.addBindValue(textValue(file.path));
    // Without GROUP BY the query returns one row even when nothing matches, with a count of 0 and
    // a NULL lap. A file with no history is therefore an ordinary result, and a missing row is a
    // failure.
    if (!q.exec() || !q.next()) {
        fail(reasonOf(q.lastError()));
        return {};
    }
    return FileHistory{q.value(0).toInt(), lapOf(q.value(1))};
}

bool HistoryDatabase::setText(qint64 id, const char* column, const QString& text)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The column is one of this file's own names, never outside input.
    q.prepare(QStringLiteral("UPDATE versions SET %1 = ? WHERE id = ?").arg(QLatin1String(column)));
    q.addBindValue(textValue(text));
    q.addBindValue(id);
    if (!q.exec())
        return fail(reasonOf(q.lastError()));
    // An UPDATE that matches no row still succeeds in SQL, so the count is what reveals an unknown
    // id. SQLite counts matched rows, so writing the same text again also gives 1.
    return q.numRowsAffected() == 1 || fail(QStringLiteral("no version %1").arg(id));
}

bool HistoryDatabase::setLap(qint64 id, std::optional<int> lapMs)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE versions SET lap_ms = ? WHERE id = ?"));
    // A QVariant with a type but no value is bound as NULL, which clears the lap time.
    q.addBindValue(lapMs ? QVariant(*lapMs) : QVariant(QMetaType::fromType<int>()));
    q.addBindValue(id);
    if (!q.exec())
        return fail(reasonOf(q.lastError()));
    return q.numRowsAffected() == 1 || fail(QStringLiteral("no version %1").arg(id));
}

bool HistoryDatabase::setConditions(qint64 id, const QString& text)
{
    return setText(id, "conditions", text);
}

bool HistoryDatabase::setNotes(qint64 id, const QString& text)
{
    return setText(id, "notes", text);
}

bool HistoryDatabase::setValue(const QString& scope, const QString& key, const QString& value)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Scope and key form the primary key, so a second value for the same pair replaces the first
    // in a single statement, with no gap between a lookup and a write.
    q.prepare(QStringLiteral("INSERT INTO kept_values (scope, key, value) VALUES (?, ?, ?) "
                             "ON CONFLICT (scope, key) DO UPDATE SET value = excluded.value"));
    q.addBindValue(textValue(scope));
    q.addBindValue(textValue(key));
    q.addBindValue(textValue(value));
    return q.exec() || fail(reasonOf(q.lastError()));
}

std::optional<QString> HistoryDatabase::value(const QString& scope, const QString& key)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT value FROM kept_values WHERE scope = ? AND key = ?"));
    q.addBindValue(textValue(scope));
    q.addBindValue(textValue(key));
    if (!q.exec()) {
        fail(reasonOf(q.lastError()));
        return std::nullopt;
    }
    // As in latest(), an empty error() beside an empty result means that nothing is kept under
    // this key.
    m_error.clear();
    return q.next() ? std::optional<QString>(q.value(0).toString()) : std::nullopt;
}

} // namespace tw::history
