#include "window/DocumentHistory.h"

#include "window/FormState.h"
#include "window/Render.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace tw {

namespace {

class DocumentStep : public QUndoCommand
{
public:
    DocumentStep(FormContext& ctx, DocumentHistory& history, SetupContent before, SetupContent after,
                 const QString& text)
        : QUndoCommand(text), m_ctx(ctx), m_history(history), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { restore(m_before); }
    void redo() override
    {
        // Pushed after the action has already changed and shown the document.
        if (m_pushed)
            restore(m_after);
        m_pushed = true;
    }
    void setAfter(const SetupContent& after) { m_after = after; }

private:
    void restore(const SetupContent& content)
    {
        SetupDocument& document = m_ctx.state.Document;
        // A file named by Save As stays the file; only an action that itself named another file (a mod
        // change loading the default, Revert) takes its name back.
        const QString fileName = document.SetupFileName;
        document.replaceContent(content);
        if (m_before.SetupFileName == m_after.SetupFileName)
            document.SetupFileName = fileName;
        render(m_ctx);
        emit m_history.documentRestored();
    }

    FormContext& m_ctx;
    DocumentHistory& m_history;
    SetupContent m_before;
    SetupContent m_after;
    bool m_pushed = false;
};

} // namespace

DocumentHistory::DocumentHistory(FormContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_stack(new QUndoStack(this))
{
}

void DocumentHistory::record(const SetupDocument& before, const QString& actionName)
{
    const SetupDocument& now = m_ctx.state.Document;
    if (m_newHistory || now == before)
        return;
    m_stack->push(new DocumentStep(m_ctx, *this, before, now, actionName));
}

void DocumentHistory::documentSaved()
{
    const int index = m_stack->index();
    if (index == 0)
        return;
    // Our own commands: the stack hands them out as const only.
    auto* step = static_cast<DocumentStep*>(const_cast<QUndoCommand*>(m_stack->command(index - 1)));
    step->setAfter(m_ctx.state.Document);
}

void DocumentHistory::clear()
{
    m_newHistory = true;
    m_stack->clear();
}

} // namespace tw
