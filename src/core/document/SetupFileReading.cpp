/*
 * Takes a setup file from path to document in two stages, with the choice of a mod between them.
 * readSetupForOpening classifies the file and, once the signature is found, attaches the image and
 * the candidate mods. The caller settles on one candidate, through soleMod where nobody can be
 * asked, and passes it with the image to openAsMod, which decodes. No state is kept between the
 * stages, and failures come back as a reason with a message.
 */
#include "core/document/SetupFileReading.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/FileMessages.h"
#include "core/files/ModYearChoices.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/setup/SetupImage.h"

#include <algorithm>

namespace tw::document {

namespace msg = fileops::messages;

namespace {

const UserMessage SomethingWrongWithBeep{msg::SomethingWrong, MessageIcon::Information, {}, true};

// Image, size and candidate mods keep their defaults, so a read that ends here has nothing to
// open.
SetupFileRead failed(const QString& fileTitle, ReadReason reason, const UserMessage& message)
{
    SetupFileRead read;
    read.fileTitle = fileTitle;
    read.reason = reason;
    read.message = message;
    return read;
}

} // namespace

// When modOfChassisCode gives an answer, that mod is the sole candidate and nothing is left to
// ask. Otherwise either a question or the shown mod has to decide among those collected below.
ModCandidates modCandidates(const QString& fileTitle, const SetupImage& image)
{
    const QString code = fileops::chassisCodeOfTitle(fileTitle);
    if (const std::optional<int16_t> mod = fileops::modOfChassisCode(code))
        return {{*mod}, std::nullopt, false};
    ModCandidates candidates;
    candidates.question = fileops::modYearDialogFor(image);
    candidates.keepsShownMod = !candidates.question;
    // Mods that do not know the code are dropped, so even a question can end up with one candidate
    // or none.
    const auto withCode = [&](int16_t mod) {
        if (catalogue::chassisOfCode(mod, code))
            candidates.mods.push_back(mod);
    };
    if (candidates.question)
        std::for_each(fileops::modYearChoices(*candidates.question).begin(),
                      fileops::modYearChoices(*candidates.question).end(), withCode);
    else
        std::for_each(catalogue::displayOrder().begin(), catalogue::displayOrder().end(), withCode);
    return candidates;
}

ModChoice soleMod(const ModCandidates& candidates)
{
    // Only the count matters: a single candidate is taken even where a question is set, two give
    // ModAmbiguous and none gives ModUnknown.
    if (candidates.mods.size() == 1)
        return {candidates.mods.front(), ReadReason::Read};
    return {std::nullopt, candidates.mods.empty() ? ReadReason::ModUnknown : ReadReason::ModAmbiguous};
}

SetupFileRead readSetupForOpening(const QString& path, const QString& fileTitle)
{
    // As spelled first; only a name that is not there as spelled is looked up in other letter cases.
    // Of a larger file, the first bytes tell a setup file of the wrong size from another kind of file.
    files::FileRead file = files::readFileAtMost(path, format::LongLength);
    switch (file.fault) {
    case files::ReadFault::None:
    case files::ReadFault::TooLarge:
        break;
    case files::ReadFault::Missing:
        return failed(fileTitle, ReadReason::NoSuchFile, SomethingWrongWithBeep);
    case files::ReadFault::NameNotUtf8:
        return failed(fileTitle, ReadReason::NameNotUtf8,
                      UserMessage{files::readFaultText(file.fault), MessageIcon::Warning});
    case files::ReadFault::NotRegular:
    case files::ReadFault::Unreadable:
        return failed(fileTitle, ReadReason::CannotBeRead, SomethingWrongWithBeep);
    }
    QByteArray& bytes = file.bytes;

    // Only the bytes are moved out; file.size and file.fault are still needed below.
    SetupImage image(std::move(bytes));
    if (image.size() < format::SignatureLength)
        // Open has always said "something wrong" of a file too short for a signature, and "not a setup
        // file" of an empty one.
        return failed(fileTitle, ReadReason::NotASetupFile,
                      image.size() == 0 ? UserMessage{msg::NotASetupFile} : SomethingWrongWithBeep);
    // The signature is tested before the length, so a foreign file of any size is reported as no
    // setup file and not as one of the wrong size.
    if (!fileops::hasSetupSignature(image))
        return failed(fileTitle, ReadReason::NotASetupFile, UserMessage{msg::NotASetupFile});
    SetupFileRead read;
    read.fileTitle = fileTitle;
    read.fileSize = file.size;
    if (file.fault == files::ReadFault::TooLarge ||
        (image.size() != format::ShortLength && image.size() != format::LongLength)) {
        // There is no return here: a file of the wrong size still gets its image and candidates,
        // so callers have to test ok() before using them.
        read.reason = ReadReason::WrongSize;
        read.message = SomethingWrongWithBeep;
    }
    read.mods = modCandidates(fileTitle, image);
    read.image = std::move(image);
    return read;
}

OpenedFile openAsMod(const OpenInput& input, const SetupDocument& current)
{
    // Tested before decoding, so a mod that is not installed is reported as such even if the file
    // would not fit it either.
    if (!input.installDir.isEmpty() && !catalogue::isModInstalled(input.installDir, input.mod))
        return {ReadReason::ModNotInstalled, UserMessage{msg::ModNotInstalled, MessageIcon::Warning}, std::nullopt};
    DocumentResult opened = openSetup(input, current);
    if (const UserMessage* failure = std::get_if<UserMessage>(&opened))
        return {ReadReason::DamagedForMod, *failure, std::nullopt};
    return {ReadReason::Read, {}, std::get<SetupDocument>(std::move(opened))};
}

} // namespace tw::document
