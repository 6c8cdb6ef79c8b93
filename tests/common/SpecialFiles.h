// File system states a test cannot make with plain files: a full disk and a FIFO where a file should
// be. A full disk is a 64 KiB tmpfs mounted over a directory and filled up; mounting needs root, so
// where it is refused mounted() is false and the test skips.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tw::test {

class FullDisk
{
public:
    // Mounts over dir, puts the given files (name, bytes) into it, then fills every byte that is left.
    explicit FullDisk(const QString& dir, const QMap<QString, QByteArray>& files = {});
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }

private:
    QString m_dir;
    bool m_mounted = false;
};

// Replaces whatever is at path by a FIFO; false when the platform cannot make one.
bool makeFifo(const QString& path);

} // namespace tw::test
