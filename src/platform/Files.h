// Whole files in and out. Every reader takes its bytes through readRegularFile, so that a FIFO or a
// device standing where a file should be is refused at once instead of blocking in open(). Every writer
// replaces its file through replaceFile, which sees each failed write, a full disk included, and keeps
// the old file whole when anything goes wrong.
#pragma once

#include <QByteArray>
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

} // namespace tw::files
