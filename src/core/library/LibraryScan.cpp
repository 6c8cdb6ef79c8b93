#include "core/library/LibraryScan.h"

#include "core/catalogue/ModCatalogue.h"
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

// The buttons of the two mod-year questions, in ModIndex order.
const std::vector<int16_t> NewFormatChoices{Mod1967, Mod1965, Mod1966, Mod1969, Mod1969EX, Mod1967F2};
const std::vector<int16_t> OldFormatChoices{Mod1967, Mod1965};

constexpr int ProgressEvery = 256;

bool hasChassisCode(int16_t mod, const QString& code)
{
    for (int i = 0; i < chassisCount(mod); ++i)
        if (chassisCode(mod, i) == code)
            return true;
    return false;
}

// Each mod's text once, in the order of the mods, joined with " or ".
QString joinedPerMod(const LibraryEntry& entry, const std::function<QString(int16_t)>& textOf)
{
    QStringList texts;
    for (int16_t mod : entry.mods) {
        const QString text = textOf(mod);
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
    bool hasNotes = false;
};

bool cancelled(const std::atomic_bool* cancel)
{
    return cancel && cancel->load();
}

} // namespace

InstalledMods::InstalledMods(const QString& installDir) : mods(installedModIndexes(installDir))
{
    std::sort(mods.begin(), mods.end());
    for (int16_t mod : mods)
        for (int i = 0; i < chassisCount(mod); ++i)
            if (!codes.contains(chassisCode(mod, i)))
                codes << chassisCode(mod, i);
}

bool hasSetupExtension(const QString& fileName, const InstalledMods& installed)
{
    const qsizetype dot = fileName.size() - 4;
    return dot >= 0 && fileName.at(dot) == u'.' && installed.codes.contains(fileops::chassisCodeOfTitle(fileName));
}

std::vector<int16_t> possibleMods(const QString& fileName, const SetupImage& image, const InstalledMods& installed)
{
    const QString code = fileops::chassisCodeOfTitle(fileName);
    if (const std::optional<int16_t> mod = fileops::modOfChassisCode(code))
        return {*mod};
    // Without a question Open keeps the mod it shows: any installed mod with this chassis.
    std::vector<int16_t> choices = installed.mods;
    if (const std::optional<ModYearDialog> dialog = fileops::modYearDialogFor(image))
        choices = *dialog == ModYearDialog::NewFormat ? NewFormatChoices : OldFormatChoices;
    std::vector<int16_t> mods;
    for (int16_t mod : choices)
        if (std::find(installed.mods.begin(), installed.mods.end(), mod) != installed.mods.end() &&
            hasChassisCode(mod, code))
            mods.push_back(mod);
    return mods;
}

std::optional<LibraryEntry> entryOf(const QString& path, const QByteArray& bytes, const InstalledMods& installed)
{
    const SetupImage image(bytes);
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
    for (const QString& player : install::listPlayers(installDir)) {
        const QString playerDir = paths::join(playersDir, player);
        const QString setupsDir = paths::resolve(paths::join(playerDir, QStringLiteral("Setups")));
        scan.folders << playerDir;
        if (QFileInfo(setupsDir).isDir())
            scan.folders << setupsDir;
        for (const QString& track : install::listTracks(installDir, player)) {
            if (cancelled(cancel))
                return scan;
            const QString trackDir = paths::join(setupsDir, track);
            scan.folders << trackDir;
            const QFileInfoList files = QDir(trackDir).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
            QSet<QString> names;
            for (const QFileInfo& file : files)
                names.insert(file.fileName());
            for (const QFileInfo& file : files)
                if (hasSetupExtension(file.fileName(), installed))
                    candidates.push_back({file, player, track, names.contains(file.fileName() + ".notes.txt")});
            // Qt cannot look at such a name, not even to tell it is a file: it is counted by its name.
            for (const QString& name : files::namesNotUtf8In(trackDir))
                if (hasSetupExtension(name, installed)) {
                    ++scan.namesNotUtf8;
                    ++scan.leftOut;
                }
        }
    }

    const int total = static_cast<int>(candidates.size());
    for (int i = 0; i < total; ++i) {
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
        if (size == format::ShortLength || size == format::LongLength)
            if (files::FileRead read = files::readFileAtMost(candidate.info.filePath(), format::LongLength))
                bytes = std::move(read.bytes);
        std::optional<LibraryEntry> entry;
        if (bytes)
            entry = entryOf(candidate.info.filePath(), *bytes, installed);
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
        for (int i = 0; i < chassisCount(mod); ++i)
            if (chassisCode(mod, i) == entry.chassisCode)
                return chassisName(mod, i);
        return QString();
    });
}

QString formulaText(const LibraryEntry& entry)
{
    return joinedPerMod(entry, [&entry](int16_t mod) {
        const QStringList names = formulas(mod);
        return entry.formula >= 0 && entry.formula < names.size() ? names[entry.formula].trimmed() : QString();
    });
}

QString formatText(const LibraryEntry& entry)
{
    return entry.shortFormat ? QStringLiteral("short") : QStringLiteral("long");
}

} // namespace tw::library
