// The use cases of the file commands over documents: open a setup file, save or convert it, import half
// of another setup, reverse the sides, revert to the default, build the text report. Each takes a
// document (and the program folder or installation where needed) and returns a new document or the
// message that says why not; the document it was given is never touched. None asks the user: a question
// is an argument (the mod a file belongs to) or is found out first (readSetupForOpening).
#pragma once

#include "core/catalogue/DataFiles.h"
#include "core/document/SetupDocument.h"
#include "core/platform/Dialogs.h"
#include "core/platform/UserMessage.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace tw::document {

// A new document, or why there is none.
using DocumentResult = std::variant<SetupDocument, UserMessage>;

// A mod's data files as read into a new document: for a batch that opens many files of one mod and
// reads the files once.
struct ModData
{
    catalogue::SetupData setup;
    GearDataTable gears;
};
// Both data files of mod; DataFileError when one is missing or damaged.
ModData readModData(const QString& programDir, int16_t mod);

struct OpenInput
{
    QString programDir;
    QString installDir; // the mod must be installed there; empty: not checked
    QString fileTitle;  // the file's name, which carries its chassis code and formula digit
    SetupImage image;
    int16_t mod = 0; // detected, answered, or the current one
    // The mod's data as readModData gave it; none: read from programDir.
    const ModData* modData = nullptr;
};
// The file as a document of mod, decoded with the mod's tables and unchanged since opened. The gear rows
// the mod's gear file does not list keep current's (modData's rows when given); the format choice is
// current's.
DocumentResult openSetup(const OpenInput& input, const SetupDocument& current);

// Save: the document encoded (ratios refreshed from the gear sets, converted to short or long where a
// format is given) and written to path; the saved document, named fileTitle and unchanged, or why not.
DocumentResult saveSetup(const SetupDocument& document, const QString& path, const QString& fileTitle,
                         std::optional<bool> shortFormat = std::nullopt);
// The bytes saveSetup would write, or why there are none.
std::variant<QByteArray, UserMessage> encodedSetup(const SetupDocument& document,
                                                   std::optional<bool> shortFormat = std::nullopt);

// Import Chassis / Import Drivetrain: the other file's half read into the document's table; the other
// file's image becomes the document's, as it always has.
DocumentResult importHalf(const SetupDocument& document, const SetupImage& other, bool chassis);

// Left and right values of every corner pair swapped.
SetupDocument reversed(const SetupDocument& document);

// The mod's default setup, decoded with the document's tables and unchanged.
DocumentResult revertedToDefault(const SetupDocument& document, const QString& programDir);

// The text report of Export Text File, or why there is none.
std::variant<QByteArray, UserMessage> textReport(const SetupDocument& document);

} // namespace tw::document
