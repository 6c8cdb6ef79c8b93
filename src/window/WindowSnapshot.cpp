/*
 * Copies the whole FormState and the contents of two lists when it is built, and writes them back
 * in restore. The copies stay in the object, so restore can run more than once. State and lists go
 * back before render, so that it draws from restored data.
 */
#include "window/WindowSnapshot.h"

#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"
#include "window/Render.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tw {

namespace {

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

WindowSnapshot::WindowSnapshot(FormContext& ctx)
    : m_ctx(ctx), m_state(ctx.state), m_players{itemsOf(ctx.controls.Combo4), ctx.controls.Combo4->currentIndex()},
      m_tracks{itemsOf(ctx.controls.Combo5), ctx.controls.Combo5->currentIndex()}
{
}

void WindowSnapshot::restore()
{
    // The trace belongs to the test watching, not to the window.
    FormState& s = m_ctx.state;
    const QStringList trace = s.Trace;
    const bool traceOn = s.TraceOn;
    s = m_state;
    s.Trace = trace;
    s.TraceOn = traceOn;
    const std::pair<QComboBox*, const ListState*> lists[] = {{m_ctx.controls.Combo4, &m_players},
                                                              {m_ctx.controls.Combo5, &m_tracks}};
    for (const auto& [combo, saved] : lists) {
        // Refilling and selecting would otherwise signal picks, whose handlers could change the
        // state just put back. The blocker lasts for one list's turn of the loop.
        const QSignalBlocker block(combo);
        refillList(combo, saved->items);
        combo->setCurrentIndex(saved->current);
    }
    render(m_ctx);
}

} // namespace tw
