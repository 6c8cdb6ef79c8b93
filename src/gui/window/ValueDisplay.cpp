/*
 * Turns the document's stored values into the texts of the window. A refresh works out a
 * quantity's row from the document and the current options, and showRow writes it into the labels.
 * No row is kept between calls, so a caller changes the document or the unit first and refreshes
 * afterwards.
 */
#include "gui/window/ValueDisplay.h"

#include "core/editing/DisplayTables.h"
#include "gui/ui/FormControls.h"
#include "gui/window/ChangeMarks.h"
#include "gui/window/ChartView.h"
#include "gui/window/FormState.h"
#include "gui/window/ShownOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

namespace {

// Writes a row's texts into its labels; the lists show their own entries.
void showRow(FormControls& c, const compare::ShownValue& value)
{
    const std::vector<compare::ShownControl> controls =
        compare::controlsOf(compare::windowQuantities()[static_cast<size_t>(value.quantity)]);
    // Text k belongs to control k. When there are fewer texts than controls, value() gives an
    // empty text and the label is cleared; a control that is not a QLabel fails the cast and is
    // skipped.
    for (size_t k = 0; k < controls.size(); ++k)
        if (auto* label = qobject_cast<QLabel*>(shownControl(c, controls[k])))
            label->setText(value.labels.value(static_cast<qsizetype>(k)));
}

void showGearRow(FormControls& c, int slot, bool shown)
{
    const auto i = static_cast<size_t>(slot);
    QWidget* const row[] = {c.Label1[i], c.Label2[i], c.Label3[i], c.CmdDec[i], c.CmdInc[i]};
    for (QWidget* control : row)
        control->setVisible(shown);
}

} // namespace

compare::ShownValue ValueDisplay::shownRow(int quantity) const
{
    return compare::shownValue(m_state.Document, quantity, shownOptions(m_state));
}

QString ValueDisplay::FormatSlotValue(int slot) const
{
    return shownRow(compare::quantityOfSlot(slot)).text;
}

void ValueDisplay::RefreshSlotLabel(int slot)
{
    showRow(m_controls, shownRow(compare::quantityOfSlot(slot)));
}

void ValueDisplay::RefreshGearLabels(int slot)
{
    // A gear slot's row carries both the gear-set text and the overall ratio, so one showRow
    // writes the two together.
    showRow(m_controls, shownRow(compare::quantityOfSlot(slot)));
}

void ValueDisplay::RefreshOverallRatios()
{
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
        RefreshGearLabels(slot);
}

void ValueDisplay::RefreshLockingPercentages()
{
    for (bool power : {true, false})
        showRow(m_controls, shownRow(compare::lockingQuantity(power)));
}

void ValueDisplay::RefreshAllValues()
{
    FormState& s = m_state;
    FormControls& c = m_controls;
    for (const compare::ShownValue& value : compare::shownValues(s.Document, shownOptions(s))) {
        showRow(c, value);
        const compare::Quantity& quantity = compare::windowQuantities()[static_cast<size_t>(value.quantity)];
        // Hidden gear rows had their texts written too, so they are up to date when they appear.
        if (quantity.kind == compare::QuantityKind::Gear)
            showGearRow(c, quantity.slot, value.shown);
    }
    // The captions depend on the unit alone and belong to no quantity's row, so the loop above
    // does not set them.
    for (int k = 0; k < editing::UnitCaptionCount; ++k)
        c.Label3[static_cast<size_t>(k)]->setText(editing::unitCaption(k, s.UnitsIndex));
}

void ValueDisplay::ShowGearRows()
{
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
        showGearRow(m_controls, slot, shownRow(compare::quantityOfSlot(slot)).shown);
}

void ValueDisplay::OptUnits_Click(int /*index*/)
{
    FormState& s = m_state;
    s.trace("OptUnits_Click");
    // Taken from the buttons, not from the index: button 0 checked gives 0, otherwise 1. It must
    // be set before RefreshAllValues, which picks the captions by it.
    s.UnitsIndex = m_controls.OptUnits[0]->isChecked() ? 0 : 1;
    m_charts.DrawSpeedBandsChart(s.Document.ModIndex, s.Document.ChassisIndex);
    RefreshAllValues();
}

void ValueDisplay::ShowSetupFileName()
{
    QLabel* label = m_controls.Label4;
    label->setText(m_state.Document.SetupFileName);
    // Read after setText, so that the width fits the new name; the height stays.
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace tw
