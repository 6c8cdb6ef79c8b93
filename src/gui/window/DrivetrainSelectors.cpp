/*
 * Keeps the four drivetrain lists and the setup data in step, in both directions. Filling decodes
 * the setup into list positions; a click writes the chosen position back into the setup and
 * refreshes what depends on it.
 */
#include "gui/window/DrivetrainSelectors.h"

#include "core/editing/DrivetrainLists.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/ChartView.h"
#include "gui/window/FormState.h"
#include "gui/window/ValueDisplay.h"

#include <QComboBox>

namespace tw {

void DrivetrainSelectors::FillDrivetrainSelectors()
{
    FormState& s = m_state;
    for (int index : editing::DrivetrainFillOrder) {
        const setupslots::DrivetrainList& list = editing::drivetrainList(index);
        QComboBox* combo = m_controls.Combo1[static_cast<size_t>(index)];
        refillList(combo, editing::drivetrainItems(s.Document.SetupData, s.Document.GearData, list));
        // Worked out against the count of the list just refilled, so the refill has to come first.
        const int position = editing::drivetrainPosition(s.Document.SetupData, list, combo->count());
        s.Document.Drivetrain.position[static_cast<size_t>(index)] = position;
        selectEntry(combo, position);
    }
}

void DrivetrainSelectors::Combo1_Click(int index)
{
    FormState& s = m_state;
    s.trace("Combo1_Click");
    const int position = m_controls.Combo1[static_cast<size_t>(index)]->currentIndex();
    s.Document.Drivetrain.position[static_cast<size_t>(index)] = position;
    // The setup data is changed here, before the refreshes below read it. The outcome's three
    // flags are independent, so one selection can cause several refreshes or none.
    const editing::SelectionOutcome outcome =
        editing::applyDrivetrainSelection(s.Document.SetupData, editing::drivetrainList(index), position);
    if (outcome.overallRatios)
        m_display.RefreshOverallRatios();
    if (outcome.lockingPercents)
        m_display.RefreshLockingPercentages();
    if (outcome.redrawSpeedBands)
        m_charts.DrawSpeedBandsChart(s.Document.ModIndex, s.Document.ChassisIndex);
}

} // namespace tw
