#include "gui/window/SetupNotesLine.h"

#include "core/library/SetupNotes.h"
#include "core/platform/Paths.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"

#include <QLabel>

namespace tw {

namespace {

constexpr int GapPixels = 6;

} // namespace

QString currentSetupPath(const FormState& state)
{
    if (!state.DocumentFile || paths::fileName(state.DocumentFile->canonicalPath) != state.Document.SetupFileName)
        return QString();
    return state.DocumentFile->canonicalPath;
}

void ShowSetupNotes(FormContext& ctx)
{
    QLabel* name = ctx.controls.Label4;
    QLabel* notes = ctx.controls.LabelNotes;
    const QString path = currentSetupPath(ctx.state);
    const QString line = path.isEmpty() ? QString() : library::firstLineOf(library::readNotes(path));
    // The rest of the frame after the name; a long line is cut short there and shown whole as a tip.
    const int left = name->x() + name->width() + GapPixels;
    const int width = std::max(0, notes->parentWidget()->width() - left - name->x());
    notes->setGeometry(left, name->y(), width, name->height());
    notes->setText(notes->fontMetrics().elidedText(line, Qt::ElideRight, width));
    notes->setToolTip(line);
}

} // namespace tw
