/*
 * Writes a batch of files by putting each one's bytes in a part file beside the target and
 * renaming it over the target, so a failed write leaves the old file in place. folder makes and
 * lists each directory once and caches its names, which lets write reuse an existing file's
 * spelling. write does not force data to disk; sync does that from the folders and paths write
 * recorded, so it belongs after the last write.
 */
#include "cli/BatchWriter.h"

#include "core/platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tw::cli {

namespace {

const QString PartSuffix = QStringLiteral(".twpart");

// ".name.<pid>.twpart": hidden, and telling which run made it.
QString partName(const QString& name)
{
    return QStringLiteral(".%1.%2%3").arg(name).arg(QCoreApplication::applicationPid()).arg(PartSuffix);
}

bool madeByALiveRun(const QString& part)
{
    // For ".a.txt.123.twpart", dropping the suffix leaves ".a.txt.123", and the text after the
    // last dot is the process id, 123. A part name without a number there counts as left over.
    const QString stem = part.chopped(PartSuffix.size());
    bool ok = false;
    const qint64 pid = stem.mid(stem.lastIndexOf(u'.') + 1).toLongLong(&ok);
    if (!ok)
        return false;
#ifdef Q_OS_UNIX
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // exists but may not be signalled by this user, so it is still alive.
    return pid == QCoreApplication::applicationPid() || kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    return pid == QCoreApplication::applicationPid();
#endif
}

std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

#ifdef Q_OS_UNIX
bool syncPath(const QString& path, bool wholeFileSystem)
{
    // A read-only descriptor is enough for syncing and can also be opened on a directory, which
    // sync needs for the folders.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
#ifdef Q_OS_LINUX
    const bool synced = (wholeFileSystem ? syncfs(fd) : fsync(fd)) == 0;
#else
    Q_UNUSED(wholeFileSystem);
    const bool synced = fsync(fd) == 0;
#endif
    ::close(fd);
    return synced;
}
#endif

// The bytes in a new file, without syncing it.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    // write may take fewer bytes than asked, so each round continues at done. An interrupted call
    // is repeated; another error or a zero result leaves done short, which makes the return value
    // false.
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += put;
    }
    // close comes first so that the descriptor is released even after a short write, and because
    // it can itself report a write error.
    return ::close(fd) == 0 && done == bytes.size();
#else
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
#endif
}

} // namespace

BatchWriter::Folder& BatchWriter::folder(const QString& path)
{
    auto found = m_folders.find(path);
    if (found != m_folders.end())
        return *found;
    // A folder -o DIR needs is made with its parents; one that cannot be made fails each write into it.
    QDir().mkpath(path);
    Folder folder{paths::resolve(path), {}};
    const QDir dir(folder.path);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Part files of ended runs are deleted when a folder is first used; those of a run still
        // alive are left alone, since it may be about to rename them.
        if (name.endsWith(PartSuffix) && name.startsWith(u'.') && !madeByALiveRun(name)) {
            QFile::remove(dir.filePath(name));
            continue;
        }
        folder.names.insert(name.toLower(), name);
    }
    return *m_folders.insert(path, folder);
}

bool BatchWriter::write(const QString& target, const QByteArray& bytes, QString* written)
{
    const QString directory = paths::directoryOf(target);
    Folder& dir = folder(directory.isEmpty() ? QStringLiteral(".") : directory);
    const QString name = paths::fileName(target);
    // With "Setup.txt" on disk, the target "SETUP.TXT" is written to "Setup.txt" rather than to a
    // second file. A name not yet in the folder is used as given.
    const QString onDisk = dir.names.value(name.toLower(), name);
    const QString finalPath = paths::join(dir.path, onDisk);
    // The part file shares the target's folder so that the rename stays within one file system.
    const QString partPath = paths::join(dir.path, partName(onDisk));

    if (!writeWhole(partPath, bytes)) {
        QFile::remove(partPath);
        return false;
    }
    std::error_code error;
    // The rename replaces an existing target, and the error_code overload reports failure without
    // throwing.
    std::filesystem::rename(fsPath(partPath), fsPath(finalPath), error);
    if (error) {
        QFile::remove(partPath);
        return false;
    }
    // Recording the name makes a later write in this batch that differs only in case reach the
    // same file.
    dir.names.insert(onDisk.toLower(), onDisk);
    dir.written = true;
    m_written.push_back(finalPath);
    if (written)
        *written = finalPath;
    return true;
}

bool BatchWriter::sync()
{
    bool synced = true;
#if defined(Q_OS_LINUX)
    // One syncfs per file system holds every file and every rename of the batch.
    std::set<dev_t> devices;
    for (const Folder& dir : m_folders) {
        if (!dir.written)
            continue;
        struct stat info
        {
        };
        // insert reports true only for the first folder on a device, so two written folders on one
        // disk cost a single syncfs. syncPath stands before && so that it still runs after an
        // earlier failure.
        if (stat(QFile::encodeName(dir.path).constData(), &info) != 0)
            synced = false;
        else if (devices.insert(info.st_dev).second)
            synced = syncPath(dir.path, true) && synced;
    }
#elif defined(Q_OS_UNIX)
    // Syncing a file covers its contents but not necessarily its directory entry, so the written
    // folders are synced afterwards to hold the renames.
    for (const QString& path : m_written)
        synced = syncPath(path, false) && synced;
    for (const Folder& dir : m_folders)
        synced = (!dir.written || syncPath(dir.path, false)) && synced;
#else
    for (const QString& path : m_written) {
        QFile file(path);
        synced = file.open(QIODevice::ReadWrite) && _commit(file.handle()) == 0 && synced;
    }
#endif
    return synced;
}

} // namespace tw::cli
