// Whole-file reading and writing of setup files. None of these shows a message; the commands that call
// them report failures in their own words. Writes go through a temporary file and a rename, so a failed
// write never leaves a half-written setup file behind.
#pragma once

#include "core/setup/SetupImage.h"

#include <QString>
#include <stdexcept>

class QIODevice;

namespace tw {

// A setup file that is missing or cannot be read.
class SetupFileError : public std::runtime_error
{
public:
    explicit SetupFileError(const QString& path) : std::runtime_error("cannot read " + path.toStdString()) {}
};

// True when at least one entry matches the path; '*' and '?' may appear in its last component.
bool FileExists(const QString& path);
// Reads the whole file into image and returns its length. A 0-byte file leaves image as it was.
// Throws SetupFileError for a missing or unreadable file, or one that is not a regular file (a FIFO
// would block); image is then unchanged too.
qint64 ReadSetupFile(const QString& path, SetupImage& image);
// Replaces the file by exactly the image's bytes. False when the file could not be written; the file
// that was there stays as it was.
bool WriteSetupFile(const QString& path, const SetupImage& image);
// Writes every byte of the image to an open device; false when the device takes fewer or fails to flush.
bool WriteSetupFile(QIODevice& device, const SetupImage& image);

} // namespace tw
