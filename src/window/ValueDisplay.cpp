/*
 * Writes the open setup's values into the window's labels, taking the document, the units and the
 * locale from the shared FormState and the wording from the editor functions. RefreshAllValues
 * runs through the whole display, while the narrower methods redraw one slot, one gear row or one
 * group. Overall ratios and locking percentages also depend on what the combo boxes show at that
 * moment, so the combos have to be set before a refresh.
 */
#include "window/ValueDisplay.h"

#include "catalogue/ModCatalogue.h"
#include "window/ChartView.h"
#include "catalogue/EngineTables.h"
#include "editing/DisplayTables.h"
#include "editing/ValueFormat.h"
#include "ui/FormControls.h"
#include "window/FormState.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

namespace {
// The loop in RefreshAllValues includes this slot, so labels 0 to 32 take the bare formatted
// value.
constexpr int LastPlainValueSlot = 32;
constexpr int PowerLockingLabel = 50;
constexpr int CoastLockingLabel = 49;
constexpr int DifferentialCombo = 0;
constexpr int PowerAngleCombo = 1;
constexpr int CoastAngleCombo = 2;
constexpr int ClutchesCombo = 3;
} // namespace

QString ValueDisplay::FormatSlotValue(int slot) const
{
    const FormState& s = m_ctx.state;
    return editor::FormatSlotValue(s.SetupData, slot, s.UnitsIndex, s.FineDisplayIndex, s.Locale);
}

void ValueDisplay::RefreshSlotLabel(int slot)
{
    const FormState& s = m_ctx.state;
    m_ctx.controls.Label1[static_cast<size_t>(slot)]->setText(
        editor::ValueLabelText(s.SetupData, slot, s.UnitsIndex, s.FineDisplayIndex, s.Locale));
}

void ValueDisplay::RefreshGearLabels(int slot)
{
    const FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    const int differential = c.Combo1[DifferentialCombo]->currentIndex();
    c.Label1[static_cast<size_t>(slot)]->setText(editor::GearLabelText(s.SetupData, s.GearData, slot));
    c.Label2[static_cast<size_t>(slot)]->setText(editor::OverallRatioText(s.SetupData, s.GearData, slot, differential));
}

// The differential changes the overall ratio of a gear but not the gear itself, so only the Label2
// column is rewritten.
void ValueDisplay::RefreshOverallRatios()
{
    const FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    const int differential = c.Combo1[DifferentialCombo]->currentIndex();
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
        c.Label2[static_cast<size_t>(slot)]->setText(
            editor::OverallRatioText(s.SetupData, s.GearData, slot, differential));
}

void ValueDisplay::RefreshLockingPercentages()
{
    FormControls& c = m_ctx.controls;
    const QString clutches = c.Combo1[ClutchesCombo]->currentText();
    // Each label is paired with its own angle combo: 50 with combo 1, 49 with combo 2. The
    // clutches text is common to both sides.
    const std::pair<int, int> sides[] = {{PowerLockingLabel, PowerAngleCombo}, {CoastLockingLabel, CoastAngleCombo}};
    for (const auto& [label, combo] : sides)
        c.Label2[static_cast<size_t>(label)]->setText(editor::LockingPercentText(
            clutches, c.Combo1[static_cast<size_t>(combo)]->currentText(), m_ctx.state.Locale));
}

void ValueDisplay::RefreshAllValues()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    for (int slot = 0; slot <= LastPlainValueSlot; ++slot)
        c.Label1[static_cast<size_t>(slot)]->setText(FormatSlotValue(slot));
    // The wings take their text from ValueLabelText instead of the bare FormatSlotValue used
    // above.
    for (int slot : {setupslots::FrontWingSlot, setupslots::RearWingSlot})
        RefreshSlotLabel(slot);
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
        RefreshGearLabels(slot);
    ShowGearRows();
    RefreshLockingPercentages();
    for (int k = 0; k < editor::UnitCaptionCount; ++k)
        c.Label3[static_cast<size_t>(k)]->setText(editor::unitCaption(k, s.UnitsIndex));
}

void ValueDisplay::ShowGearRows()
{
    const FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    const int entry = catalogue::EngineEntry(s.ChassisIndex, s.FormulaIndex);
    const float gearCount = charts::chassisConstant(charts::GearCount, entry, s.ModIndex);
    const std::array<bool, 6> visible = editor::ShowGearRows(gearCount);
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot) {
        const auto i = static_cast<size_t>(slot);
        // The flags start at the first gear slot, so that slot reads element 0; the array has six,
        // which bounds the number of gear slots.
        const bool shown = visible[i - setupslots::FirstGearSetSlot];
        QWidget* const row[] = {c.Label1[i], c.Label2[i], c.Label3[i], c.CmdDec[i], c.CmdInc[i]};
        for (QWidget* control : row)
            control->setVisible(shown);
    }
}

void ValueDisplay::OptUnits_Click(int /*index*/)
{
    FormState& s = m_ctx.state;
    s.trace("OptUnits_Click");
    // Stored before RefreshAllValues, which formats with it. The state is read from button 0, not
    // from the click's index.
    s.UnitsIndex = m_ctx.controls.OptUnits[0]->isChecked() ? 0 : 1;
    m_ctx.charts->DrawSpeedBandsChart(s.ModIndex, s.ChassisIndex);
    RefreshAllValues();
}

void ValueDisplay::ShowSetupFileName()
{
    QLabel* label = m_ctx.controls.Label4;
    label->setText(m_ctx.state.SetupFileName);
    // The size hint follows the new text, so this comes after setText; the height is kept.
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace tw
