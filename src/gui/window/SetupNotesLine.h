// The first line of the current setup's notes, shown beside its file name in the main window. The notes
// file is read when the file the document stands for changes (an open, a save under another name, a new
// setup) and when the library writes those notes, not on every click.
#pragma once

#include <QString>
#include <optional>

namespace tw {

struct FormControls;
struct FormState;

// The file the document was opened from or saved to, while the document still carries its name; empty
// for a default setup.
QString currentSetupPath(const FormState& state);

class SetupNotesLine
{
public:
    SetupNotesLine(FormControls& controls, const FormState& state) : m_controls(controls), m_state(state) {}

    // After every action, undo and redo: placed beside the name, and read again when the file changed.
    void follow();
    // The notes of path were written: read again when they are the current setup's.
    void notesWritten(const QString& path);

private:
    void show(const QString& line);

    FormControls& m_controls;
    const FormState& m_state;
    std::optional<QString> m_path; // the file whose notes are shown
    QString m_line;
};

} // namespace tw
