// Reading a setup file the user named, the same for every front end (Open, Compare With, the setup
// library's scan, the command line): which mods the file can be and, where its chassis code is shared,
// the mod-year question to ask. A failure carries a reason that front ends branch on, and the message
// the window shows for it; the command line words the reasons its own way.
#pragma once

#include "core/document/SetupCommands.h"
#include "core/platform/Dialogs.h"
#include "core/platform/UserMessage.h"
#include "core/setup/SetupImage.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::document {

enum class ReadReason {
    Read,
    NoSuchFile,
    NameNotUtf8,   // Qt cannot name the file, so nothing can open it
    CannotBeRead,  // a folder, a special file, no permission, an input error
    NotASetupFile, // no setup signature
    WrongSize,     // a signature, but neither the short nor the long length
    ModUnknown,    // no mod has the file's chassis code
    ModAmbiguous,  // several mods may have written it and nobody was asked
    ModNotInstalled,
    DamagedForMod, // values, gear sets, wings or formula digit that the mod cannot show
};

struct ModCandidates
{
    // The mods with the file's chassis code that it can be, in the order the question offers them.
    std::vector<int16_t> mods;
    // Asked where the chassis code is shared and the format tells no more.
    std::optional<ModYearDialog> question;
    // Neither the code nor a question decides: Open keeps the mod the window shows.
    bool keepsShownMod = false;

    bool decidedByCode() const { return !question && !keepsShownMod; }
};
ModCandidates modCandidates(const QString& fileTitle, const SetupImage& image);

// For a front end that cannot ask: the one candidate; else ModUnknown or ModAmbiguous.
struct ModChoice
{
    std::optional<int16_t> mod;
    ReadReason reason = ReadReason::Read;
};
ModChoice soleMod(const ModCandidates& candidates);

struct SetupFileRead
{
    ReadReason reason = ReadReason::Read;
    UserMessage message; // the window's, for a failure
    QString fileTitle;
    SetupImage image;
    qint64 fileSize = 0; // on disk, also where only the first bytes were read
    ModCandidates mods;

    bool ok() const { return reason == ReadReason::Read; }
};
// Reads at most one byte more than a long setup file, so a huge file costs no memory and no time.
SetupFileRead readSetupForOpening(const QString& path, const QString& fileTitle);

struct OpenedFile
{
    ReadReason reason = ReadReason::Read;
    UserMessage message;
    std::optional<SetupDocument> document;
};
// openSetup with its failure told apart: ModNotInstalled (when input names an installation) or
// DamagedForMod.
OpenedFile openAsMod(const OpenInput& input, const SetupDocument& current);

} // namespace tw::document
