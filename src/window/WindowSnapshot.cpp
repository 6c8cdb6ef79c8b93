#include "window/WindowSnapshot.h"

#include "window/ChartView.h"
#include "window/ModSelection.h"
#include "window/ValueDisplay.h"
#include "ui/ControlHelpers.h"
#include "ui/FormControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tw {

WindowSnapshot::WindowSnapshot(FormContext& ctx) : m_ctx(ctx), m_state(ctx.state)
{
    FormControls& c = ctx.controls;
    std::vector<QComboBox*> combos(c.Combo1.begin(), c.Combo1.end());
    combos.insert(combos.end(), {c.Combo2, c.Combo3, c.Combo4, c.Combo5, c.Combo6, c.Combo7});
    for (QComboBox* combo : combos) {
        ComboState saved{combo, {}, combo->currentIndex()};
        for (int i = 0; i < combo->count(); ++i)
            saved.items << combo->itemText(i);
        m_combos.push_back(saved);
    }
    for (QCheckBox* box : {c.AsymmetricCheck, c.FineCheck, c.RollBarConstTotal, c.SpringStiffnessProportional})
        m_boxes.push_back({box, box->isChecked()});
    for (size_t i = 0; i < c.OptUnits.size(); ++i)
        if (c.OptUnits[i]->isChecked())
            m_units = static_cast<int>(i);
}

void WindowSnapshot::restoreState()
{
    // The trace belongs to the test watching, not to the setup.
    FormState& s = m_ctx.state;
    QStringList trace = s.Trace;
    const bool traceOn = s.TraceOn;
    s = m_state;
    s.Trace = trace;
    s.TraceOn = traceOn;
}

void WindowSnapshot::restore()
{
    FormControls& c = m_ctx.controls;
    restoreState();
    for (const ComboState& saved : m_combos) {
        const QSignalBlocker block(saved.combo);
        refillList(saved.combo, saved.items);
        saved.combo->setCurrentIndex(saved.current);
    }
    for (const BoxState& saved : m_boxes) {
        const QSignalBlocker block(saved.box);
        saved.box->setChecked(saved.checked);
    }
    if (m_units >= 0) {
        QRadioButton* option = c.OptUnits[static_cast<size_t>(m_units)];
        const QSignalBlocker block(option);
        option->setChecked(true);
    }
    const int16_t mod = m_state.Document.ModIndex;
    const int16_t chassis = m_state.Document.ChassisIndex;
    m_ctx.mods->ApplyModLayout(mod);
    m_ctx.mods->ApplyWingRule(mod, chassis);
    restoreState();
    m_ctx.display->ShowGearRows();
    m_ctx.display->RefreshAllValues();
    m_ctx.display->ShowSetupFileName();
    m_ctx.charts->DrawTorqueChart(mod, chassis);
    m_ctx.charts->DrawSpeedBandsChart(mod, chassis);
    restoreState();
}

} // namespace tw
