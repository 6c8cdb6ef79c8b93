#include "core/platform/Files.h"

#include "core/platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tw::files {

std::optional<QByteArray> readRegularFile(const QString& path)
{
    const QString resolved = paths::resolve(path);
    if (!QFileInfo(resolved).isFile())
        return std::nullopt;
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    if (device.write(bytes) != bytes.size())
        return false;
    auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || file->flush();
}

bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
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
