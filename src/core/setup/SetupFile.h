// Whole-file reading and writing of setup files. None of these shows a message; the commands that call
// them report failures in their own words. Writes go through a temporary file and a rename, so a failed
// write never leaves a half-written setup file behind.
#pragma once

#include "core/platform/Files.h"
#include "core/setup/SetupImage.h"

#include <QString>
#include <stdexcept>

class QIODevice;

namespace tw {

// A setup file that is missing or cannot be read, and why.
class SetupFileError : public std::runtime_error
{
public:
    SetupFileError(const QString& path, files::ReadFault fault)
        : std::runtime_error("cannot read " + path.toStdString()), m_fault(fault)
    {
    }
    files::ReadFault fault() const { return m_fault; }

private:
    files::ReadFault m_fault;
};

// True when at least one entry matches the path; '*' and '?' may appear in its last component.
bool FileExists(const QString& path);
// Reads the whole file into image and returns its length. A 0-byte file leaves image as it was.
// Throws SetupFileError for a missing or unreadable file, one that is not a regular file (a FIFO
// would block) or one longer than the long format, which is refused unread; image is then unchanged too.
qint64 ReadSetupFile(const QString& path, SetupImage& image);
// Replaces the file by exactly the image's bytes. False when the file could not be written; the file
// that was there stays as it was.
bool WriteSetupFile(const QString& path, const SetupImage& image);
// Writes every byte of the image to an open device; false when the device takes fewer or fails to flush.
bool WriteSetupFile(QIODevice& device, const SetupImage& image);

} // namespace tw
