/*
 * Gives the words that follow the path when a setup file cannot be read or opened, and when two
 * inputs share one output name. The public functions differ in the detail they fetch for a reason:
 * a size, a chassis code, a list of mods or one mod's name. They hand it to reasonText, which
 * finds the reason's row in the table and puts the detail in place of %1.
 */
#include "cli/CliMessages.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/SetupFileRules.h"
#include "core/setup/SetupImage.h"

#include <array>
#include <utility>

namespace tw::cli::messages {

namespace {

using document::ReadReason;

// %1 is the reason's detail: a size, a chassis code, the mods a file could be, a mod.
constexpr std::array<std::pair<ReadReason, const char*>, 9> ReasonTexts{{
    {ReadReason::NoSuchFile, "no such file"},
    {ReadReason::NameNotUtf8, "The file name is not valid UTF-8; rename it"},
    {ReadReason::CannotBeRead, "cannot be read"},
    {ReadReason::NotASetupFile, "not a setup file"},
    {ReadReason::WrongSize, "wrong size: %1 bytes, a setup file has 264 or 272"},
    {ReadReason::ModUnknown, "the mod cannot be told: no mod has the chassis code \"%1\"; --mod chooses"},
    {ReadReason::ModAmbiguous, "the mod cannot be told: it could be %1; --mod chooses"},
    {ReadReason::ModNotInstalled, "the %1 mod is not installed"},
    {ReadReason::DamagedForMod, "cannot be shown as a %1 setup (validate tells what)"},
}};

QString reasonText(ReadReason reason, const QString& detail)
{
    // A detail is filled in only where there is one: QString::arg warns about a text that has no
    // %1. A reason without a row falls through to an empty text, so a new reason needs its row in
    // ReasonTexts.
    for (const auto& [code, text] : ReasonTexts)
        if (code == reason)
            return detail.isEmpty() ? QString::fromUtf8(text) : QString::fromUtf8(text).arg(detail);
    return QString();
}

// "1965, 1966 or 1967".
QString orList(const std::vector<int16_t>& mods)
{
    QStringList names;
    for (int16_t mod : mods)
        names << catalogue::modName(mod);
    // No mods give an empty text and one gives its bare name; the line below needs at least two,
    // for last() must not be called on an empty list.
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + names.last();
}

} // namespace

QString readProblem(const document::SetupFileRead& read)
{
    switch (read.reason) {
    case ReadReason::WrongSize:
        return reasonText(read.reason, QString::number(read.fileSize));
    case ReadReason::ModUnknown:
        return reasonText(read.reason, fileops::chassisCodeOfTitle(read.fileTitle));
    case ReadReason::ModAmbiguous:
        return reasonText(read.reason, orList(read.mods.mods));
    // ModNotInstalled and DamagedForMod name one mod, which is not looked up here; openProblem is
    // given it.
    default:
        return reasonText(read.reason, QString());
    }
}

QString readProblem(document::ReadReason reason)
{
    return reasonText(reason, QString());
}

QString openProblem(document::ReadReason reason, int16_t mod)
{
    return reasonText(reason, catalogue::modName(mod));
}

QString outputCollision(const QString& first, const QString& second, const QString& target)
{
    return QStringLiteral("%1 and %2 would both be written to %3; nothing was written").arg(first, second, target);
}

} // namespace tw::cli::messages
