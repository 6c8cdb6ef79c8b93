// Whole files in and out. Every reader takes its bytes through readRegularFile, so that a FIFO or a
// device standing where a file should be is refused at once instead of blocking in open(). Every writer
// replaces its file through replaceFile, which sees each failed write, a full disk included, and keeps
// the old file whole when anything goes wrong.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace tw::files {

// The bytes of the regular file at path (each component resolved as paths::resolve does; links are
// followed). Nothing when it is missing, not a regular file, or cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path);

// Writes all bytes and makes sure the device took them: a buffered file device is flushed, since that
// is where a full disk shows.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// Replaces the file at path by what write puts on the device, in one step: a temporary file beside it
// renamed over it once every byte is written. False, with the old file as it was, when write returns
// false or any write failed.
bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// Which file stands at a path: its canonical path, size and time of last change. Two equal stamps are the
// same file unchanged; a file replaced or written by someone else since gets another stamp.
struct FileStamp
{
    QString canonicalPath;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};
// No stamp for a path where no file stands.
std::optional<FileStamp> fileStamp(const QString& path);

} // namespace tw::files
