// The files a command writes in one batch: each under a temporary name beside its target, renamed over
// the target when whole, and one sync for the batch at the end, so that a batch runs at disk speed and
// no half-written file is ever seen under a final name. A run killed midway leaves only temporary files,
// which the next run into the same folder removes. Each folder is listed once per batch, for its
// leftovers and for the letter case of the names already in it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace tw::cli {

class BatchWriter
{
public:
    // Writes target, and its folder where missing. Where a file of that name in another letter case
    // exists, that file is replaced and written names it. False when the file cannot be written; the
    // target is then as it was.
    bool write(const QString& target, const QByteArray& bytes, QString* written = nullptr);
    // Every written file on disk; false when the disk reported an error.
    bool sync();

private:
    struct Folder
    {
        QString path;                  // as on disk
        QHash<QString, QString> names; // lower case -> as on disk
        bool written = false;
    };
    Folder& folder(const QString& path);

    QHash<QString, Folder> m_folders;
    std::vector<QString> m_written;
};

} // namespace tw::cli
