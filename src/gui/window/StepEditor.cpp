/*
 * Moves one slot of the open setup a step up or down. Both click handlers go through step(), which
 * lets editing::stepSlot work on the document's SetupData and then redraws just what the returned
 * outcome names.
 */
#include "gui/window/StepEditor.h"

#include "core/catalogue/EngineTables.h"
#include "core/editing/SlotStep.h"
#include "gui/window/ChartView.h"
#include "gui/window/FormState.h"
#include "gui/window/ValueDisplay.h"

namespace tw {

void StepEditor::CmdInc_Click(int index)
{
    m_state.trace("CmdInc_Click");
    step(index, true);
}

void StepEditor::CmdDec_Click(int index)
{
    m_state.trace("CmdDec_Click");
    step(index, false);
}

void StepEditor::step(int slot, bool up)
{
    FormState& s = m_state;
    const editing::EditFlags flags = editFlags(s);
    // The weight split belongs to the car itself, not to the engine entry a formula lends it.
    const float rearWeight =
        engine::chassisConstant(engine::RearWeightFraction, s.Document.ChassisIndex, s.Document.ModIndex);
    // SetupData is handed over to be changed in place, so the refreshes below have to follow this
    // call: they read the document again.
    const editing::StepOutcome outcome =
        editing::stepSlot(s.Document.SetupData, slot, up ? editing::StepDirection::Up : editing::StepDirection::Down,
                          flags, s.Document.ModIndex, rearWeight);
    for (int label : outcome.valueLabels)
        m_display.RefreshSlotLabel(label);
    if (outcome.gearLabels)
        m_display.RefreshGearLabels(slot);
    if (outcome.redrawSpeedBands)
        m_charts.DrawSpeedBandsChart(s.Document.ModIndex, s.Document.ChassisIndex);
}

} // namespace tw
