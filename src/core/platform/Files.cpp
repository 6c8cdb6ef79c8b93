#include "core/platform/Files.h"

#include "core/platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tw::files {

namespace {

// Six letters or digits after the target's name and a dot: the names QSaveFile gives its temporary files.
constexpr int TemporarySuffixLength = 6;
constexpr qint64 StaleAfterSeconds = 60;

// At most maxBytes of an open regular file of the size given; a larger file gives its first maxBytes
// with TooLarge, so a caller can still tell what kind of file it is without reading it whole.
FileRead readBounded(QFile& file, qint64 size, qint64 maxBytes)
{
    // One byte more than allowed shows a file that grew since its size was taken.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, ReadFault::Unreadable, size};
    if (bytes.size() > maxBytes) {
        bytes.truncate(maxBytes);
        return {std::move(bytes), ReadFault::TooLarge, std::max(size, maxBytes + 1)};
    }
    const auto read = static_cast<qint64>(bytes.size());
    return {std::move(bytes), ReadFault::None, read};
}

#ifdef Q_OS_UNIX
FileRead readOpenedFile(const QString& path, qint64 maxBytes)
{
    // Non-blocking, so that a FIFO put here after any check cannot hold the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, errno == ENOENT ? ReadFault::Missing : ReadFault::Unreadable};
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return {{}, ReadFault::Unreadable};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return {{}, ReadFault::NotRegular};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, ReadFault::Unreadable, status.st_size};
    }
    return readBounded(file, status.st_size, maxBytes);
}
#else
FileRead readOpenedFile(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, ReadFault::Missing};
    if (!info.isFile())
        return {{}, ReadFault::NotRegular};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, ReadFault::Unreadable, info.size()};
    return readBounded(file, info.size(), maxBytes);
}
#endif

} // namespace

bool nameIsNotUtf8(const QString& path)
{
    return path.contains(QChar::ReplacementCharacter);
}

QStringList namesNotUtf8In(const QString& dir)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR* listing = ::opendir(QFile::encodeName(dir).constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray raw(entry->d_name);
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) != raw)
            names << decoded;
    }
    ::closedir(listing);
#else
    Q_UNUSED(dir)
#endif
    return names;
}

FileRead readFileAtMost(const QString& path, qint64 maxBytes)
{
    const QString resolved = paths::resolve(path);
    FileRead read = readOpenedFile(resolved, maxBytes);
    if (read.fault == ReadFault::Missing && nameIsNotUtf8(resolved))
        read.fault = ReadFault::NameNotUtf8;
    return read;
}

QString readFaultText(ReadFault fault)
{
    switch (fault) {
    case ReadFault::None:
        break;
    case ReadFault::Missing:
        return QStringLiteral("no such file");
    case ReadFault::NameNotUtf8:
        return QStringLiteral("The file name is not valid UTF-8; rename it");
    case ReadFault::NotRegular:
        return QStringLiteral("not a regular file");
    case ReadFault::TooLarge:
        return QStringLiteral("too large");
    case ReadFault::Unreadable:
        return QStringLiteral("cannot be read");
    }
    return QString();
}

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    if (device.write(bytes) != bytes.size())
        return false;
    auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || file->flush();
}

void removeStaleTemporaries(const QString& path, const QDateTime& notAfter)
{
    const QFileInfo target(path);
    const QRegularExpression made(QStringLiteral("^%1\\.[A-Za-z0-9]{%2}$")
                                      .arg(QRegularExpression::escape(target.fileName()))
                                      .arg(TemporarySuffixLength));
    const QFileInfoList candidates =
        target.dir().entryInfoList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates)
        if (made.match(candidate.fileName()).hasMatch() && !candidate.isSymLink() &&
            candidate.lastModified() < notAfter)
            QFile::remove(candidate.filePath());
}

bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    removeStaleTemporaries(path, QDateTime::currentDateTime().addSecs(-StaleAfterSeconds));
    QSaveFile file(path);
    // Unbuffered, because QSaveFile::commit() does not see a write that fails only when its buffer is
    // flushed: it would rename an empty temporary file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<FileStamp> fileStamp(const QString& path)
{
    const QFileInfo info(paths::resolve(path));
    if (!info.exists())
        return std::nullopt;
    return FileStamp{info.canonicalFilePath(), info.size(), info.lastModified()};
}

} // namespace tw::files
