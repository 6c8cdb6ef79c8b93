/*
 * Keeps a setup's notes in a file whose path is the setup's whole path plus a suffix, so "a.txt"
 * has its notes in "a.txt.notes.txt".
 */
#include "core/library/SetupNotes.h"

#include "core/platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace tw::library {

namespace {
const QString NotesSuffix = QStringLiteral(".notes.txt");
} // namespace

QString notesPath(const QString& setupPath)
{
    return setupPath + NotesSuffix;
}

bool isNotesPath(const QString& path)
{
    return path.endsWith(NotesSuffix);
}

QString readNotes(const QString& setupPath)
{
    const files::FileRead read = files::readFileAtMost(notesPath(setupPath), MaxNotesBytes);
    return read ? QString::fromUtf8(read.bytes) : QString();
}

bool writeNotes(const QString& setupPath, const QString& notes)
{
    const QString path = notesPath(setupPath);
    // Trimming only decides whether the notes are blank; other text is written untrimmed. A notes
    // file already absent counts as success, since QFile::remove would return false for it.
    if (notes.trimmed().isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    const QByteArray bytes = notes.toUtf8();
    return files::replaceFile(path, [&bytes](QIODevice& device) { return files::writeAll(device, bytes); });
}

QString firstLineOf(const QString& notes)
{
    for (const QStringView line : QStringView(notes).split(u'\n')) {
        // Trimming also takes off the carriage return of a CRLF line end.
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed.toString();
    }
    return QString();
}

} // namespace tw::library
