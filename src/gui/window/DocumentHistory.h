// The undo history of the main window, on Qt's QUndoStack. Every user action runs between begin and
// end: when the document differs afterwards, one step holding the content before and after is pushed
// under the action's name ("LF Tire Pressure up", "Import Chassis"). Undo and redo put a content back and
// render it; a click that changed nothing leaves no step. Open, New and an installation switch start a
// new history.
#pragma once

#include "core/document/SetupDocument.h"
#include "gui/window/FormContext.h"

#include <QObject>
#include <QString>

class QUndoStack;

namespace tw {

class DocumentHistory : public QObject
{
    Q_OBJECT
public:
    explicit DocumentHistory(FormContext& ctx, QObject* parent = nullptr);

    QUndoStack& stack() { return *m_stack; }
    // Called around one user action; records a step when the action changed the document, unless the
    // action started a new history.
    void beginAction() { m_newHistory = false; }
    void record(const SetupDocument& before, const QString& actionName);
    // After a save: the step the window now stands on holds the saved content, so stepping back to it
    // later shows no unsaved change.
    void documentSaved();
    // Open, an installation switch: the document that follows has no past.
    void clear();

signals:
    // The document was put back by undo or redo and shown.
    void documentRestored();

private:
    FormContext& m_ctx;
    QUndoStack* m_stack;
    bool m_newHistory = false;
};

} // namespace tw
