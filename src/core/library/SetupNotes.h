// A setup's notes: free text kept in a small UTF-8 file beside the setup ("<file name>.notes.txt"),
// which the simulator never reads. No notes means no notes file.
#pragma once

#include <QString>

namespace tw::library {

// Notes are a few lines typed by hand; a larger file beside a setup is no notes file of ours.
constexpr qint64 MaxNotesBytes = 1 << 20;

QString notesPath(const QString& setupPath);
// True for a path notesPath gives.
bool isNotesPath(const QString& path);
// The notes of a setup; empty when it has none or they cannot be read.
QString readNotes(const QString& setupPath);
// Writes the notes in one step, or removes the notes file when they are blank. False when the disk
// refused; the notes file is then as it was.
bool writeNotes(const QString& setupPath, const QString& notes);
// The first line that holds something, trimmed: what a list shows of the notes.
QString firstLineOf(const QString& notes);

} // namespace tw::library
