// Share codes: a whole setup as one line of plain ASCII for a forum post or a chat line, with no server.
//
//   tunewright:1:<base64url, no padding, of the record>
//
// The record, numbers big-endian:
//   version      u8    1, the same as the text's
//   length       u16   bytes from mod up to the checksum
//   mod          u8    ModIndex
//   chassis      u8    ChassisIndex
//   formula      u8    FormulaIndex
//   flags        u8    bit 0: notes follow the name
//   body         the u32 size of the following, then it as a zlib stream (what qUncompress reads):
//                  name length u8, name (UTF-8),
//                  [notes length u16, notes (UTF-8)],
//                  the setup file's bytes as Save writes them (to the end)
//   checksum     u32   CRC-32 (IEEE, as zip and PNG use) of every byte before it
//
// shareCode writes one; readShareCode reads one back or names what is wrong with the text. The window
// and the command line both make codes from sharedSetupOf, so the same file gives the same code.
#pragma once

#include "core/document/SetupCommands.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace tw::sharing {

inline const QString CodePrefix = QStringLiteral("tunewright:");
constexpr int CodeVersion = 1;

struct SharedSetup
{
    int16_t mod = 0;
    int16_t chassis = 0;
    int16_t formula = 0;
    QString fileName; // a setup file name of that car, no folder
    QString notes;    // empty: the code carries none
    QByteArray bytes; // the whole setup file

    bool operator==(const SharedSetup&) const = default;
};

enum class ShareProblem { NotACode, WrongVersion, CutShort, Damaged, ModNotInstalled, AnotherCar, TooLong };

struct ShareFailure
{
    ShareProblem problem;
    QString text; // what the user is told
};

// CRC-32 with the polynomial 0xEDB88320, initial and final value all ones.
uint32_t crc32(const QByteArray& bytes);

// The setup the document would save, under the name a code gives it (a default setup's name becomes
// "default.<extension>"), with notes when given; or why Save could not write it.
std::variant<SharedSetup, UserMessage> sharedSetupOf(const SetupDocument& document, const QString& notes = {});

// The code of a setup; TooLong when its notes do not fit a code.
std::variant<QString, ShareFailure> shareCode(const SharedSetup& setup);

// The first code in text (blanks and words around it are allowed, as when copied from a chat line).
std::variant<SharedSetup, ShareFailure> readShareCode(const QString& text);

// Why the code's setup cannot be opened beside the one being edited: its mod is not installed in
// installDir (not checked when empty), or, with current given, it is another car (mod or chassis).
std::optional<ShareFailure> problemFor(const SharedSetup& setup, const QString& installDir,
                                       const SetupContent* current = nullptr);

// The code's setup as a document of its mod, opened as Open opens a file; Damaged when the program's
// tables cannot show it.
std::variant<SetupDocument, ShareFailure> sharedDocument(const SharedSetup& setup, const QString& programDir,
                                                         const SetupDocument& current);

} // namespace tw::sharing
