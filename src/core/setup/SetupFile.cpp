#include "core/setup/SetupFile.h"

#include "core/platform/Files.h"
#include "core/platform/Paths.h"

namespace tw {

bool FileExists(const QString& path)
{
    return paths::anyEntryMatches(path);
}

qint64 ReadSetupFile(const QString& path, SetupImage& image)
{
    const std::optional<QByteArray> bytes = files::readRegularFile(path);
    if (!bytes)
        throw SetupFileError(path);
    if (!bytes->isEmpty())
        image = SetupImage(*bytes);
    return bytes->size();
}

bool WriteSetupFile(QIODevice& device, const SetupImage& image)
{
    return files::writeAll(device, image.bytes());
}

bool WriteSetupFile(const QString& path, const SetupImage& image)
{
    return files::replaceFile(paths::resolve(path),
                              [&image](QIODevice& device) { return WriteSetupFile(device, image); });
}

} // namespace tw
