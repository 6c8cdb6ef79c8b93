/*
 * Uses Linux system calls to give a test a full directory or a FIFO; on other platforms nothing is
 * mounted and makeFifo returns false.
 */
#include "SpecialFiles.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/stat.h>
#endif

namespace tw::test {

FullDisk::FullDisk(const QString& dir, const QMap<QString, QByteArray>& files) : m_dir(dir)
{
#ifdef Q_OS_LINUX
    QDir().mkpath(dir);
    m_mounted = ::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=64k") == 0;
    if (!m_mounted)
        return;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        writeFile(dir + "/" + file.key(), file.value());
    QFile filler(dir + "/filler");
    // Unbuffered, so each write reaches the file system and its result tells when space has run
    // out.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot fill %s", qPrintable(dir));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    // Single bytes use up what is left once a whole block no longer fits.
    while (filler.write("f", 1) == 1) {
    }
#endif
}

FullDisk::~FullDisk()
{
#ifdef Q_OS_LINUX
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir).constData(), MNT_DETACH);
#endif
}

bool makeFifo(const QString& path)
{
#ifdef Q_OS_LINUX
    // mkfifo fails on a path that already exists.
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

} // namespace tw::test
