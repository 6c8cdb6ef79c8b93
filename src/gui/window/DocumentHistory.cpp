#include "gui/window/DocumentHistory.h"

#include "gui/window/FormState.h"
#include "gui/window/Render.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace tw {

namespace {

class DocumentStep : public QUndoCommand
{
public:
    DocumentStep(FormContext& ctx, DocumentHistory& history, SetupDocument before, SetupDocument after,
                 const QString& text)
        : QUndoCommand(text), m_ctx(ctx), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
          m_replaced(!m_before.sameBase(m_after))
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
    // A save made while the history stood between before and after: the side of the saved file's line
    // takes the new base and the file's name. An edit keeps the window's base and name anyway, so only
    // whole documents do.
    void saved(const SetupDocument& document, bool savedAfter)
    {
        if (!m_replaced)
            return;
        SetupDocument& side = savedAfter ? m_after : m_before;
        side.takeBase(document);
        side.SetupFileName = document.SetupFileName;
    }
    bool replaced() const { return m_replaced; }
    // The side next to where the history stood at a save is the saved document itself: the image as
    // Save wrote it (in the format Save As chose) and the ratios as written.
    void standsForSave(const SetupDocument& document, bool savedAfter) { (savedAfter ? m_after : m_before) = document; }

private:
    void restore(const SetupDocument& target)
    {
        SetupDocument& document = m_ctx.state.Document;
        if (!m_replaced) {
            // An edit: what is on disk has not changed, and a file named by Save As since stays the file.
            const QString fileName = document.SetupFileName;
            document.replaceContent(target);
            document.SetupFileName = fileName;
        } else {
            // The action put another setup in place (a mod change loading its default, Revert): undo and
            // redo bring the whole document back, with the file it stands for.
            document = target;
        }
        render(m_ctx);
        emit m_history.documentRestored();
    }

    FormContext& m_ctx;
    DocumentHistory& m_history;
    SetupDocument m_before;
    SetupDocument m_after;
    // Told when the step is made: a later save changes the base of the step's after, not what it was.
    bool m_replaced;
    bool m_pushed = false;
};

} // namespace

DocumentHistory::DocumentHistory(FormContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_stack(new QUndoStack(this))
{
}

void DocumentHistory::record(const SetupDocument& before, const QString& actionName, ActionKind kind)
{
    const SetupDocument& now = m_ctx.state.Document;
    if (kind != ActionKind::Edit || m_newHistory || now == before)
        return;
    m_stack->push(new DocumentStep(m_ctx, *this, before, now, actionName));
}

void DocumentHistory::documentSaved()
{
    const SetupDocument& saved = m_ctx.state.Document;
    // Our own commands: the stack hands them out as const only.
    const auto step = [this](int i) {
        return static_cast<DocumentStep*>(const_cast<QUndoCommand*>(m_stack->command(i)));
    };
    // The saved document's line runs back to the step that put a whole document in place and forward to
    // the next such step; beyond them another setup stands, with its own base.
    for (int i = m_stack->index() - 1; i >= 0; --i)
        if (step(i)->replaced()) {
            step(i)->saved(saved, true);
            break;
        }
    for (int i = m_stack->index(); i < m_stack->count(); ++i)
        if (step(i)->replaced()) {
            step(i)->saved(saved, false);
            break;
        }
    if (m_stack->index() > 0)
        step(m_stack->index() - 1)->standsForSave(saved, true);
    if (m_stack->index() < m_stack->count())
        step(m_stack->index())->standsForSave(saved, false);
    m_stack->setClean();
}

void DocumentHistory::clear()
{
    m_newHistory = true;
    m_stack->clear();
}

} // namespace tw
