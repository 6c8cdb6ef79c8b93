#include "core/document/SetupFileReading.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/FileMessages.h"
#include "core/files/ModYearChoices.h"
#include "core/files/SetupFileRules.h"
#include "core/platform/Paths.h"
#include "core/setup/SetupImage.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tw::document {

namespace msg = fileops::messages;

namespace {

const UserMessage SomethingWrongWithBeep{msg::SomethingWrong, MessageIcon::Information, {}, true};

SetupFileRead failed(const QString& fileTitle, ReadReason reason, const UserMessage& message)
{
    SetupFileRead read;
    read.fileTitle = fileTitle;
    read.reason = reason;
    read.message = message;
    return read;
}

struct BoundedRead
{
    ReadReason reason = ReadReason::Read;
    QByteArray bytes;
    qint64 size = 0; // of the whole file
};

// The first bytes of a regular file, whatever its size. A folder, a FIFO or a device cannot be read:
// opening never waits for a writer.
BoundedRead readAtMost(const QString& path, qint64 limit)
{
    BoundedRead read;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.reason = errno == ENOENT || errno == ENOTDIR ? ReadReason::NoSuchFile : ReadReason::CannotBeRead;
        return read;
    }
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        read.reason = ReadReason::CannotBeRead;
        return read;
    }
    read.size = info.st_size;
    read.bytes.resize(static_cast<qsizetype>(std::min<qint64>(limit, info.st_size)));
    qsizetype done = 0;
    while (done < read.bytes.size()) {
        const ssize_t got = ::read(fd, read.bytes.data() + done, static_cast<size_t>(read.bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            read.reason = got < 0 ? ReadReason::CannotBeRead : read.reason;
            break;
        }
        done += got;
    }
    ::close(fd);
    read.bytes.truncate(done);
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        read.reason = ReadReason::NoSuchFile;
        return read;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        read.reason = ReadReason::CannotBeRead;
        return read;
    }
    read.size = info.size();
    read.bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        read.reason = ReadReason::CannotBeRead;
#endif
    return read;
}

} // namespace

ModCandidates modCandidates(const QString& fileTitle, const SetupImage& image)
{
    const QString code = fileops::chassisCodeOfTitle(fileTitle);
    if (const std::optional<int16_t> mod = fileops::modOfChassisCode(code))
        return {{*mod}, std::nullopt, false};
    ModCandidates candidates;
    candidates.question = fileops::modYearDialogFor(image);
    candidates.keepsShownMod = !candidates.question;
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
    if (candidates.mods.size() == 1)
        return {candidates.mods.front(), ReadReason::Read};
    return {std::nullopt, candidates.mods.empty() ? ReadReason::ModUnknown : ReadReason::ModAmbiguous};
}

SetupFileRead readSetupForOpening(const QString& path, const QString& fileTitle)
{
    // As spelled first; only a name that is not there as spelled is looked up in other letter cases.
    BoundedRead file = readAtMost(paths::normalize(path), format::LongLength + 1);
    if (file.reason == ReadReason::NoSuchFile)
        file = readAtMost(paths::resolve(path), format::LongLength + 1);
    if (file.reason != ReadReason::Read)
        return failed(fileTitle, file.reason, SomethingWrongWithBeep);
    QByteArray& bytes = file.bytes;

    SetupImage image(std::move(bytes));
    if (image.size() < format::SignatureLength)
        // Open has always said "something wrong" of a file too short for a signature, and "not a setup
        // file" of an empty one.
        return failed(fileTitle, ReadReason::NotASetupFile,
                      image.size() == 0 ? UserMessage{msg::NotASetupFile} : SomethingWrongWithBeep);
    if (!fileops::hasSetupSignature(image))
        return failed(fileTitle, ReadReason::NotASetupFile, UserMessage{msg::NotASetupFile});
    SetupFileRead read;
    read.fileTitle = fileTitle;
    read.fileSize = file.size;
    if (image.size() != format::ShortLength && image.size() != format::LongLength) {
        read.reason = ReadReason::WrongSize;
        read.message = SomethingWrongWithBeep;
    }
    read.mods = modCandidates(fileTitle, image);
    read.image = std::move(image);
    return read;
}

OpenedFile openAsMod(const OpenInput& input, const SetupDocument& current)
{
    if (!input.installDir.isEmpty() && !catalogue::isModInstalled(input.installDir, input.mod))
        return {ReadReason::ModNotInstalled, UserMessage{msg::ModNotInstalled, MessageIcon::Warning}, std::nullopt};
    DocumentResult opened = openSetup(input, current);
    if (const UserMessage* failure = std::get_if<UserMessage>(&opened))
        return {ReadReason::DamagedForMod, *failure, std::nullopt};
    return {ReadReason::Read, {}, std::get<SetupDocument>(std::move(opened))};
}

} // namespace tw::document
