/*
 * Moves whole setup files between disk and a SetupImage, with path matching, size-limited reading
 * and replacement left to the platform helpers.
 */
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
    const files::FileRead read = files::readFileAtMost(path, format::LongLength);
    if (!read)
        throw SetupFileError(path, read.fault);
    // For an empty file the returned 0 is the caller's one sign that image still holds its earlier
    // bytes.
    if (!read.bytes.isEmpty())
        image = SetupImage(read.bytes);
    return read.bytes.size();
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
