// Finding every setup file of an installation: each player's Setups/<track>/ folder (letter case as the
// program resolves it), each file whose extension is a chassis code of an installed mod plus a formula
// digit, kept when its size is one of the two formats and its signature is right. Only the listing and
// the bytes of the candidates are read. What each file is (the mods it may belong to, chassis, formula,
// format) comes from the same rules Open applies, so the list never guesses where Open would ask.
#pragma once

#include "core/setup/SetupImage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tw::library {

struct LibraryEntry
{
    QString path; // as it exists on disk
    QString player;
    QString track;
    QString fileName;
    // The mods Open could take the file for, in ModIndex order: one where the chassis code tells it,
    // the installed mods of the mod-year question (or of the shared code) otherwise.
    std::vector<int16_t> mods;
    QString chassisCode;
    int16_t formula = -1; // as the name's last digit says; -1 when it is no digit
    bool shortFormat = false;
    QDateTime modified;
    QString notesLine; // first line of the notes; empty without notes

    bool operator==(const LibraryEntry&) const = default;
};

struct LibraryScan
{
    QString installDir;
    std::vector<LibraryEntry> entries; // by player, track and file name
    // Files with a setup extension left out: unreadable, of neither size, or without the signature.
    int leftOut = 0;
    // Of those, files whose names are not valid UTF-8, which no Qt path can name until renamed.
    int namesNotUtf8 = 0;
    // Every folder the list depends on (Players, each player, its Setups, each track): where files come
    // and go.
    QStringList folders;
};

// Called now and then while a scan reads the files: how many of how many candidates are done.
using ScanProgress = std::function<void(int done, int total)>;

// The installed mods and their chassis codes, taken once per scan.
struct InstalledMods
{
    explicit InstalledMods(const QString& installDir);
    std::vector<int16_t> mods; // in ModIndex order
    QStringList codes;         // every chassis code of them, each once
};

// True when the name ends in "." + an installed chassis code + one character.
bool hasSetupExtension(const QString& fileName, const InstalledMods& installed);
// The mods a setup file may be for, from its name and bytes, in ModIndex order.
std::vector<int16_t> possibleMods(const QString& fileName, const SetupImage& image, const InstalledMods& installed);
// The entry of a file with a setup extension, or nothing when its bytes are no setup file of either size.
std::optional<LibraryEntry> entryOf(const QString& path, const QByteArray& bytes, const InstalledMods& installed);

// Lists the installation. A set cancel flag ends the scan early with what it has.
LibraryScan scanInstallation(const QString& installDir, const ScanProgress& progress = {},
                             const std::atomic_bool* cancel = nullptr);

// The texts a list shows of an entry: possible values joined with " or ".
QString modText(const LibraryEntry& entry);
QString chassisText(const LibraryEntry& entry);
QString formulaText(const LibraryEntry& entry);
QString formatText(const LibraryEntry& entry); // "short" or "long"

} // namespace tw::library
