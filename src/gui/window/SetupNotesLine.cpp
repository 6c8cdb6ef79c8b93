/*
 * Shows the first line of the notes of the document's file to the right of the file name. follow
 * reads the notes only when the path differs from the remembered one, while notesWritten reads
 * them again for an unchanged path; both then lay the label out anew.
 */
#include "gui/window/SetupNotesLine.h"

#include "core/library/SetupNotes.h"
#include "core/platform/Paths.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"

#include <QFileInfo>
#include <QLabel>

namespace tw {

namespace {

constexpr int GapPixels = 6;

QString notesLineOf(const QString& path)
{
    return path.isEmpty() ? QString() : library::firstLineOf(library::readNotes(path));
}

} // namespace

QString currentSetupPath(const FormState& state)
{
    // DocumentFile can outlast the setup read from it, so a name that no longer matches counts as
    // no file.
    if (!state.DocumentFile || paths::fileName(state.DocumentFile->canonicalPath) != state.Document.SetupFileName)
        return QString();
    return state.DocumentFile->canonicalPath;
}

void SetupNotesLine::follow()
{
    const QString path = currentSetupPath(m_state);
    // m_path starts unset, which differs even from an empty path, so the first call goes through
    // here too.
    if (m_path != path) {
        m_path = path;
        m_line = notesLineOf(path);
    }
    show(m_line);
}

void SetupNotesLine::notesWritten(const QString& path)
{
    const QString current = currentSetupPath(m_state);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A missing file has an empty canonical path; without the test for empty, two missing files
    // would count as the same.
    if (current.isEmpty() || canonical.isEmpty() || canonical != QFileInfo(current).canonicalFilePath())
        return;
    m_path = current;
    m_line = notesLineOf(current);
    show(m_line);
}

void SetupNotesLine::show(const QString& line)
{
    QLabel* name = m_controls.Label4;
    QLabel* notes = m_controls.LabelNotes;
    // The rest of the frame after the name; a long line is cut short there and shown whole as a tip.
    const int left = name->x() + name->width() + GapPixels;
    // Keeps the name's left margin on the right side as well: with the name at 10, 100 wide, in a
    // parent of 400, left is 116 and the width 400 - 116 - 10 = 274.
    const int width = std::max(0, notes->parentWidget()->width() - left - name->x());
    notes->setGeometry(left, name->y(), width, name->height());
    notes->setText(notes->fontMetrics().elidedText(line, Qt::ElideRight, width));
    notes->setToolTip(line);
}

} // namespace tw
