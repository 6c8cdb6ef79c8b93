// Whole files in and out. Every reader takes its bytes through readFileAtMost, so that a FIFO or a
// device standing where a file should be is refused at once instead of blocking in open(), and a file
// larger than its format can hold is refused before a byte of it is read. Every writer
// replaces its file through replaceFile, which sees each failed write, a full disk included, and keeps
// the old file whole when anything goes wrong.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QIODevice;

namespace tw::files {

enum class ReadFault {
    None,
    Missing,
    NameNotUtf8, // the name on disk cannot be spelled in Qt's file names, so nothing can open it
    NotRegular,
    TooLarge,
    Unreadable,
};

struct FileRead
{
    QByteArray bytes;
    ReadFault fault = ReadFault::None;
    qint64 size = -1; // the file's size on disk, known for TooLarge too; -1 when nothing was opened
    explicit operator bool() const { return fault == ReadFault::None; }
};

// The bytes of the regular file at path (each component resolved as paths::resolve does; links are
// followed), when it holds at most maxBytes; of a larger one, TooLarge and its first maxBytes. The file is opened
// without waiting and checked to be a regular file after the open, so nothing swapped in between can block the read.
FileRead readFileAtMost(const QString& path, qint64 maxBytes);

// The words for a fault, to follow a file name ("no such file", "The file name is not valid UTF-8;
// rename it", ...).
QString readFaultText(ReadFault fault);

// A path whose name Qt decoded with replacement characters, which names no file that can be opened.
bool nameIsNotUtf8(const QString& path);
// The names in a folder that are not valid UTF-8, as Qt decodes them (with replacement characters).
// Qt's own listings leave such entries out, since it cannot look at them.
QStringList namesNotUtf8In(const QString& dir);

// Writes all bytes and makes sure the device took them: a buffered file device is flushed, since that
// is where a full disk shows.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// Replaces the file at path by what write puts on the device, in one step: a temporary file beside it
// renamed over it once every byte is written. False, with the old file as it was, when write returns
// false or any write failed. Temporary files of the same target left by a write that was killed
// (older than a minute) are removed first.
bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// Removes the temporary files that replaceFile's writes of path left behind when killed before their
// rename and that were last changed before notAfter.
void removeStaleTemporaries(const QString& path, const QDateTime& notAfter);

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
