/*
 * Turns the bytes of a setup file into a version in the history database. A path becomes a key,
 * the newest version under that key is fetched, both sets of bytes are decoded where possible, and
 * the summary of their differences is stored with the new bytes. Saves and outside changes share
 * one private method and differ in a flag. Decoding is a help, not a condition: bytes that cannot
 * be decoded are still stored, with a plainer summary, while a database error ends the recording
 * and is returned as text.
 */
#include "core/history/VersionRecorder.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/history/ChangeSummary.h"
#include "core/platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace tw::history {

namespace {

QString canonical(const QString& path)
{
    // canonicalFilePath is empty for a file that does not exist, so such a path falls back to its
    // cleaned absolute form, in which links are not resolved.
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

// The parts of a path inside an installation: Players, player, Setups, track, file.
QStringList insideParts(const FileKey& key)
{
    if (key.installation.isEmpty())
        return {};
    QStringList parts = key.path.split('/');
    // Exactly five parts are required, so a key found through installDir at another depth yields
    // no player or track. For "Players/Ann/Setups/Spa/a.xy1", parts[1] is "Ann" and parts[3] is
    // "Spa".
    if (parts.size() == 5 && parts[0].compare(QLatin1String("Players"), Qt::CaseInsensitive) == 0 &&
        parts[2].compare(QLatin1String("Setups"), Qt::CaseInsensitive) == 0)
        return parts;
    return {};
}

} // namespace

FileKey fileKeyOf(const QString& path, const QString& installDir)
{
    const QString file = canonical(path);
    const QStringList parts = file.split('/');
    // More than five parts leaves at least one for the installation.
    // "/games/sim/Players/Ann/Setups/Spa/a.xy1" splits into eight, the first one empty, so players
    // is 3 and the installation is "/games/sim". This layout is tried before installDir and wins
    // over it.
    if (parts.size() > 5) {
        const qsizetype players = parts.size() - 5;
        if (parts[players].compare(QLatin1String("Players"), Qt::CaseInsensitive) == 0 &&
            parts[players + 2].compare(QLatin1String("Setups"), Qt::CaseInsensitive) == 0)
            return {parts.mid(0, players).join('/'), parts.mid(players).join('/')};
    }
    if (!installDir.isEmpty()) {
        const QString install = canonical(installDir);
        // The added slash keeps "/games/sim2/a" from counting as inside "/games/sim".
        if (file.startsWith(install + '/'))
            return {install, file.mid(install.size() + 1)};
    }
    return {QString(), file};
}

QString playerOf(const FileKey& key)
{
    const QStringList parts = insideParts(key);
    return parts.isEmpty() ? QString() : parts[1];
}

QString trackOf(const FileKey& key)
{
    const QStringList parts = insideParts(key);
    return parts.isEmpty() ? QString() : parts[3];
}

VersionRecorder::VersionRecorder(HistoryDatabase& db, QString programDir, compare::ShowOptions options)
    : m_db(db), m_programDir(std::move(programDir)), m_options(std::move(options))
{
}

std::optional<SetupDocument> VersionRecorder::decoded(const QByteArray& bytes, int16_t mod, const QString& fileTitle)
{
    if (!catalogue::isValidMod(mod))
        return std::nullopt;
    try {
        // Each mod's data files are read once and kept. If reading throws, nothing is stored and
        // the next call tries again. openSetup gets the address of the map's element, which later
        // insertions into a std::map do not move.
        auto data = m_modData.find(mod);
        if (data == m_modData.end())
            data = m_modData.emplace(mod, document::readModData(m_programDir, mod)).first;
        const document::DocumentResult opened =
            document::openSetup({m_programDir, QString(), fileTitle, SetupImage(bytes), mod, &data->second}, {});
        if (const SetupDocument* document = std::get_if<SetupDocument>(&opened))
            return *document;
    } catch (const std::exception&) {
        // A data file that cannot be read: the version is kept, only its summary cannot tell what changed.
    }
    return std::nullopt;
}

std::optional<SetupDocument> VersionRecorder::document(const Version& version, const QByteArray& bytes)
{
    // Versions store their mod by name, so it is mapped back to an index here; an unknown name
    // gives no document.
    const std::optional<int16_t> mod = catalogue::modIndexOf(version.mod);
    if (!mod)
        return std::nullopt;
    return decoded(bytes, *mod, paths::fileName(version.file.path));
}

Recorded VersionRecorder::record(const FileKey& key, const QString& path, const QByteArray& bytes, int16_t mod,
                                 bool outside, const QStringList& complaints)
{
    const std::optional<HistoryDatabase::Latest> latest = m_db.latest(key);
    // No latest version can mean an empty history or a failed read; the error text tells the two
    // apart.
    if (!m_db.error().isEmpty())
        return {std::nullopt, m_db.error()};
    // Unchanged bytes are skipped just for outside changes. A save of the same bytes still adds a
    // version.
    if (outside && latest && latest->bytes == bytes)
        return {};
    const QString title = paths::fileName(path);
    const std::optional<SetupDocument> now = decoded(bytes, mod, title);
    QString summary = FirstVersionSummary;
    if (latest) {
        // The older bytes are decoded with the mod stored in their own version, which may differ
        // from the mod passed in.
        const std::optional<Version> previous = m_db.version(latest->id);
        const std::optional<SetupDocument> before = previous ? document(*previous, latest->bytes) : std::nullopt;
        summary = before && now ? changeSummary(*before, *now, m_options) : QStringLiteral("Changed");
    }
    if (outside)
        summary = latest ? ChangedOutside + QStringLiteral(": ") + summary : ChangedOutside;

    NewVersion v;
    v.file = key;
    v.player = playerOf(key);
    v.track = trackOf(key);
    v.mod = catalogue::modName(mod);
    // Without a decoded document, chassis and formula stay empty and the version is added all the
    // same.
    if (now) {
        v.chassis = catalogue::chassisName(mod, now->ChassisIndex);
        v.formula = catalogue::formulas(mod).value(now->FormulaIndex).trimmed();
    }
    v.bytes = bytes;
    v.savedAt = QDateTime::currentDateTimeUtc();
    v.summary = summary;
    v.outside = outside;
    v.complaints = complaints;
    const std::optional<qint64> id = m_db.addVersion(v);
    if (!id)
        return {std::nullopt, m_db.error()};
    return {id, QString()};
}

Recorded VersionRecorder::recordSave(const QString& path, const QByteArray& bytes, int16_t mod,
                                     const QString& installDir, const QStringList& complaints)
{
    return record(fileKeyOf(path, installDir), path, bytes, mod, false, complaints);
}

Recorded VersionRecorder::recordIfChangedOutside(const QString& path, const QByteArray& bytes, int16_t mod,
                                                 const QString& installDir)
{
    return record(fileKeyOf(path, installDir), path, bytes, mod, true);
}

} // namespace tw::history
