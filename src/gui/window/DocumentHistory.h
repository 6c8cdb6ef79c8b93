// The undo history of the main window, on Qt's QUndoStack: edits only. Every user action runs between
// begin and end; an action that edits the setup and left the document different pushes one step holding
// the content before and after, under the action's name ("LF Tire Pressure up", "Use All"). Actions
// that only read or write files (Open, Save, exports, Compare With) record nothing. Undo and redo put a
// content back and render it. Save moves the clean point: every step of the saved document's line takes
// the one saved base. Open and an installation switch start a new history.
#pragma once

#include "core/document/SetupDocument.h"
#include "gui/window/FormContext.h"

#include <QObject>
#include <QString>

class QUndoStack;

namespace tw {

// Whether a user action edits the setup, and so may become an undo step.
enum class ActionKind { Edit, NoEdit };

class DocumentHistory : public QObject
{
    Q_OBJECT
public:
    explicit DocumentHistory(FormContext& ctx, QObject* parent = nullptr);

    QUndoStack& stack() { return *m_stack; }
    // Called around one user action; records a step when the action changed the document, unless the
    // action started a new history.
    void beginAction() { m_newHistory = false; }
    void record(const SetupDocument& before, const QString& actionName, ActionKind kind);
    // After a save: the clean point moves to where the history stands, and steps that put back a whole
    // document of the saved one's line take its new base, so stepping back to it shows no unsaved change.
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
