/*
 * Lists the setup files of an installation in two passes. The first walks players and tracks,
 * noting folders and collecting candidates by name; the second reads the candidates and turns
 * valid ones into entries. Knowing all candidates before reading gives progress a fixed total. The
 * text functions at the end work from a finished entry, asking the catalogue once per possible
 * mod.
 */
#include "core/library/LibraryScan.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/document/SetupFileReading.h"
#include "core/files/SetupFileRules.h"
#include "core/library/SetupNotes.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/settings/SetupDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace tw::library {

namespace {

using namespace catalogue;

// Files between two progress calls and cancel checks. With 600 candidates progress is told 0, 256
// and 512, then 600 at the end.
constexpr int ProgressEvery = 256;

// Each mod's text once, in the order of the mods, joined with " or ".
QString joinedPerMod(const LibraryEntry& entry, const std::function<QString(int16_t)>& textOf)
{
    QStringList texts;
    for (int16_t mod : entry.mods) {
        const QString text = textOf(mod);
        // Mods that share a text, such as the same chassis name, show it once, and a mod without a
        // text adds nothing.
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
    return texts.join(QStringLiteral(" or "));
}

struct Candidate
{
    QFileInfo info;
    QString player;
    QString track;
    // Taken from the folder listing, so notes are read just for files that have them.
    bool hasNotes = false;
};

bool cancelled(const std::atomic_bool* cancel)
{
    return cancel && cancel->load();
}

} // namespace

InstalledMods::InstalledMods(const QString& installDir) : mods(installedModIndexes(installDir))
{
    // The codes are gathered from the sorted list, and the filter in possibleMods works on lists
    // in this same order.
    std::sort(mods.begin(), mods.end());
    codes = chassisCodes(mods);
}

bool hasSetupExtension(const QString& fileName, const InstalledMods& installed)
{
    // The extension is three characters, a two-character code and one more. In "abc.xy1" the size
    // is 7, so the dot is expected at 3. A name shorter than four characters gives a negative
    // position and is refused. The last character is not checked here.
    const qsizetype dot = fileName.size() - 4;
    return dot >= 0 && fileName.at(dot) == u'.' && installed.codes.contains(fileops::chassisCodeOfTitle(fileName));
}

std::vector<int16_t> possibleMods(const QString& fileName, const SetupImage& image, const InstalledMods& installed)
{
    document::ModCandidates candidates = document::modCandidates(fileName, image);
    // A code that settles the mod is taken as it is, even when that mod is not installed.
    // Otherwise the candidates are cut down to installed mods, which can leave the list empty.
    if (candidates.decidedByCode())
        return candidates.mods;
    // Without a question Open keeps the mod it shows: any installed mod with this chassis.
    std::erase_if(candidates.mods, [&installed](int16_t mod) {
        return std::find(installed.mods.begin(), installed.mods.end(), mod) == installed.mods.end();
    });
    return candidates.mods;
}

std::optional<LibraryEntry> entryOf(const QString& path, const QByteArray& bytes, const InstalledMods& installed)
{
    const SetupImage image(bytes);
    // Bytes of neither length are refused before the signature is looked at. Player, track, time
    // and notes are not known here; scanInstallation fills them in.
    if ((image.size() != format::ShortLength && image.size() != format::LongLength) ||
        !fileops::hasSetupSignature(image))
        return std::nullopt;
    LibraryEntry entry;
    entry.path = path;
    entry.fileName = paths::fileName(path);
    entry.mods = possibleMods(entry.fileName, image, installed);
    entry.chassisCode = fileops::chassisCodeOfTitle(entry.fileName);
    entry.formula = fileops::formulaOfTitle(entry.fileName);
    entry.shortFormat = !image.isLong();
    return entry;
}

LibraryScan scanInstallation(const QString& installDir, const ScanProgress& progress, const std::atomic_bool* cancel)
{
    const InstalledMods installed(installDir);
    LibraryScan scan;
    scan.installDir = installDir;

    std::vector<Candidate> candidates;
    const QString playersDir = paths::resolve(paths::join(installDir, QStringLiteral("Players")));
    if (QFileInfo(playersDir).isDir())
        scan.folders << playersDir;
    for (const QString& player : settings::listPlayers(installDir)) {
        const QString playerDir = paths::join(playersDir, player);
        const QString setupsDir = paths::resolve(paths::join(playerDir, QStringLiteral("Setups")));
        scan.folders << playerDir;
        if (QFileInfo(setupsDir).isDir())
            scan.folders << setupsDir;
        for (const QString& track : settings::listTracks(installDir, player)) {
            // A cancel during this pass returns the folders found so far and no entries, as files
            // are read later.
            if (cancelled(cancel))
                return scan;
            const QString trackDir = paths::join(setupsDir, track);
            scan.folders << trackDir;
            const QFileInfoList files = QDir(trackDir).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
            // The names already listed answer whether a notes file exists without another look at
            // the disk for each setup.
            QSet<QString> names;
            for (const QFileInfo& file : files)
                names.insert(file.fileName());
            for (const QFileInfo& file : files)
                if (hasSetupExtension(file.fileName(), installed))
                    candidates.push_back({file, player, track, names.contains(file.fileName() + ".notes.txt")});
            // Qt cannot look at such a name, not even to tell it is a file: it is counted by its name.
            for (const QString& name : files::namesNotUtf8In(trackDir))
                if (hasSetupExtension(name, installed)) {
                    // Counted in both numbers, since namesNotUtf8 is a part of leftOut.
                    ++scan.namesNotUtf8;
                    ++scan.leftOut;
                }
        }
    }

    const int total = static_cast<int>(candidates.size());
    for (int i = 0; i < total; ++i) {
        // Index 0 passes this test too, so the total is announced before the first file is read.
        if (i % ProgressEvery == 0) {
            if (cancelled(cancel))
                return scan;
            if (progress)
                progress(i, total);
        }
        const Candidate& candidate = candidates[static_cast<size_t>(i)];
        const qint64 size = candidate.info.size();
        // The size alone rules most strangers out before anything is read.
        std::optional<QByteArray> bytes;
        // The size comes from the listing and the file may have changed since, so the read is
        // capped at the long length and entryOf checks the size of the bytes again.
        if (size == format::ShortLength || size == format::LongLength)
            if (files::FileRead read = files::readFileAtMost(candidate.info.filePath(), format::LongLength))
                bytes = std::move(read.bytes);
        std::optional<LibraryEntry> entry;
        if (bytes)
            entry = entryOf(candidate.info.filePath(), *bytes, installed);
        // Reached for a wrong size, a failed read or a missing signature alike; all add to the
        // same count.
        if (!entry) {
            ++scan.leftOut;
            continue;
        }
        entry->player = candidate.player;
        entry->track = candidate.track;
        entry->modified = candidate.info.lastModified();
        if (candidate.hasNotes)
            entry->notesLine = firstLineOf(readNotes(entry->path));
        scan.entries.push_back(std::move(*entry));
    }
    // The loop reports just multiples of its step, so this call brings done up to total. Without
    // candidates it is the one call made, with 0 of 0. A cancelled scan returns before it.
    if (progress)
        progress(total, total);
    return scan;
}

QString modText(const LibraryEntry& entry)
{
    return joinedPerMod(entry, [](int16_t mod) { return modName(mod); });
}

QString chassisText(const LibraryEntry& entry)
{
    return joinedPerMod(entry, [&entry](int16_t mod) {
        // The same code is looked up in each possible mod, and a mod that does not know it is left
        // out of the text.
        const std::optional<int16_t> chassis = chassisOfCode(mod, entry.chassisCode);
        return chassis ? chassisName(mod, *chassis) : QString();
    });
}

QString formulaText(const LibraryEntry& entry)
{
    return joinedPerMod(entry, [&entry](int16_t mod) {
        const QStringList names = formulas(mod);
        // A formula of -1 or beyond the mod's list gives no text: with three names, 0 to 2 are
        // valid and 3 shows nothing for that mod.
        return entry.formula >= 0 && entry.formula < names.size() ? names[entry.formula].trimmed() : QString();
    });
}

QString formatText(const LibraryEntry& entry)
{
    return entry.shortFormat ? QStringLiteral("short") : QStringLiteral("long");
}

} // namespace tw::library
