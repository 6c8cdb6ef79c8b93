/*
 * Reads a setup file whole into a SetupImage and writes one back; a failed read throws
 * SetupFileError, a failed write returns false.
 */
#include "setup/SetupFile.h"

#include "platform/Paths.h"

#include <QFile>
#include <QSaveFile>

namespace tw {

bool FileExists(const QString& path)
{
    return paths::fileExists(path);
}

qint64 ReadSetupFile(const QString& path, SetupImage& image)
{
    QFile file(paths::resolve(path));
    if (!file.open(QIODevice::ReadOnly))
        throw SetupFileError(path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SetupFileError(path);
    // An empty file leaves the caller's image untouched and returns 0.
    if (!bytes.isEmpty())
        image = SetupImage(bytes);
    return bytes.size();
}

bool WriteSetupFile(QIODevice& device, const SetupImage& image)
{
    return device.write(image.bytes()) == image.size();
}

bool WriteSetupFile(const QString& path, const SetupImage& image)
{
    // QSaveFile leaves the old file in place until commit(), so a short write cancelled below does
    // not damage it.
    QSaveFile file(paths::resolve(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!WriteSetupFile(file, image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace tw
