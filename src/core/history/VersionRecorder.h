// Keeping versions as setups are written and found: a save adds the bytes written with the summary of
// what changed against the file's newest version; an open adds what is on disk first when another
// program changed it since (marked "changed outside Tunewright"). Both the window and the command line
// record through here, so a file has one history whoever wrote it.
#pragma once

#include "core/compare/ShownValues.h"
#include "core/document/SetupCommands.h"
#include "core/history/HistoryDatabase.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace tw::history {

// The key of a file: inside an installation when its path goes <installation>/Players/<player>/Setups/
// <track>/<file> (or lies under installDir), else its absolute path alone.
FileKey fileKeyOf(const QString& path, const QString& installDir = QString());
// Player and track of a key's path inside an installation; empty otherwise.
QString playerOf(const FileKey& key);
QString trackOf(const FileKey& key);

// What a recording did: a new version, nothing to record, or why it failed.
struct Recorded
{
    std::optional<qint64> id; // the new version; none when nothing needed recording or it failed
    QString error;            // empty unless it failed
    bool failed() const { return !error.isEmpty(); }
};

class VersionRecorder
{
public:
    // programDir's data files decode the versions a summary compares; options give its texts.
    VersionRecorder(HistoryDatabase& db, QString programDir, compare::ShowOptions options = {});

    void setShowOptions(const compare::ShowOptions& options) { m_options = options; }

    // The bytes just written to path, a setup of mod, with the clinic's complaints its changes answered.
    Recorded recordSave(const QString& path, const QByteArray& bytes, int16_t mod, const QString& installDir = {},
                        const QStringList& complaints = {});
    // The file as it is on disk, when it differs from its newest version or has none.
    Recorded recordIfChangedOutside(const QString& path, const QByteArray& bytes, int16_t mod,
                                    const QString& installDir = {});

    // A version as a document of its own mod, for comparing with or restoring; nothing when it cannot be
    // decoded.
    std::optional<SetupDocument> document(const Version& version, const QByteArray& bytes);

private:
    Recorded record(const FileKey& key, const QString& path, const QByteArray& bytes, int16_t mod, bool outside,
                    const QStringList& complaints = {});
    std::optional<SetupDocument> decoded(const QByteArray& bytes, int16_t mod, const QString& fileTitle);

    HistoryDatabase& m_db;
    QString m_programDir;
    compare::ShowOptions m_options;
    std::map<int16_t, document::ModData> m_modData;
};

} // namespace tw::history
