#include "gui/window/ValueDisplay.h"

#include "core/catalogue/EngineTables.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/editing/DisplayTables.h"
#include "core/editing/DrivetrainLists.h"
#include "core/editing/ValueFormat.h"
#include "core/setup/SlotNames.h"
#include "gui/ui/FormControls.h"
#include "gui/window/ChartView.h"
#include "gui/window/FormState.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tw {

namespace {

// The Label3 caption of a slot's row: corners share the caption of their quantity at their axle, the
// axles, fuel, steering, brake and wings have one each.
int captionOfSlot(int slot)
{
    if (setupslots::isCornerSlot(slot))
        return slot / 4 + (slot % 4 >= 2 ? 6 : 0);
    if (slot < 30)
        return (slot % 2 == 0 ? 12 : 15) + (slot - 24) / 2;
    return 18 + (slot - 30);
}

} // namespace

namespace {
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
    return editor::slotValueText(s.Document.SetupData, slot, s.UnitsIndex, s.FineDisplayIndex, s.Locale);
}

void ValueDisplay::RefreshSlotLabel(int slot)
{
    const FormState& s = m_ctx.state;
    m_ctx.controls.Label1[static_cast<size_t>(slot)]->setText(
        editor::valueLabelText(s.Document.SetupData, slot, s.UnitsIndex, s.FineDisplayIndex, s.Locale));
}

void ValueDisplay::RefreshGearLabels(int slot)
{
    const FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    const int differential = s.Document.Drivetrain.position[DifferentialCombo];
    c.Label1[static_cast<size_t>(slot)]->setText(
        editor::gearLabelText(s.Document.SetupData, s.Document.GearData, slot));
    c.Label2[static_cast<size_t>(slot)]->setText(
        editor::overallRatioText(s.Document.SetupData, s.Document.GearData, slot, differential));
}

void ValueDisplay::RefreshOverallRatios()
{
    const FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    const int differential = s.Document.Drivetrain.position[DifferentialCombo];
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
        c.Label2[static_cast<size_t>(slot)]->setText(
            editor::overallRatioText(s.Document.SetupData, s.Document.GearData, slot, differential));
}

void ValueDisplay::RefreshLockingPercentages()
{
    const SetupDocument& d = m_ctx.state.Document;
    const auto shownText = [&d](int combo) {
        const int position = d.Drivetrain.position[static_cast<size_t>(combo)];
        return editor::drivetrainItems(d.SetupData, d.GearData, editor::drivetrainList(combo)).value(position);
    };
    const QString clutches = shownText(ClutchesCombo);
    const std::pair<int, int> sides[] = {{PowerLockingLabel, PowerAngleCombo}, {CoastLockingLabel, CoastAngleCombo}};
    for (const auto& [label, combo] : sides)
        m_ctx.controls.Label2[static_cast<size_t>(label)]->setText(
            editor::lockingPercentText(clutches, shownText(combo), m_ctx.state.Locale));
}

void ValueDisplay::RefreshAllValues()
{
    FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    for (int slot = 0; slot <= LastPlainValueSlot; ++slot)
        c.Label1[static_cast<size_t>(slot)]->setText(FormatSlotValue(slot));
    for (int slot : {setupslots::FrontWingSlot, setupslots::RearWingSlot})
        RefreshSlotLabel(slot);
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
        RefreshGearLabels(slot);
    ShowGearRows();
    RefreshLockingPercentages();
    for (int k = 0; k < editor::UnitCaptionCount; ++k)
        c.Label3[static_cast<size_t>(k)]->setText(editor::unitCaption(k, s.UnitsIndex));
    DescribeValueUnits();
}

void ValueDisplay::DescribeValueUnits()
{
    FormControls& c = m_ctx.controls;
    for (int slot = 0; slot <= setupslots::RearWingSlot; ++slot) {
        const QString caption = c.Label3[static_cast<size_t>(captionOfSlot(slot))]->text();
        const qsizetype unitAt = caption.lastIndexOf(QStringLiteral(", "));
        const QString unit = unitAt < 0 ? QString() : ", " + caption.mid(unitAt + 2).trimmed();
        c.Label1[static_cast<size_t>(slot)]->setAccessibleDescription(slotDisplayName(slot) + unit);
    }
}

void ValueDisplay::ShowGearRows()
{
    const FormState& s = m_ctx.state;
    FormControls& c = m_ctx.controls;
    const int entry = catalogue::EngineEntry(s.Document.ChassisIndex, s.Document.FormulaIndex);
    const float gearCount = charts::chassisConstant(charts::GearCount, entry, s.Document.ModIndex);
    const std::array<bool, 6> visible = editor::visibleGearRows(gearCount);
    for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot) {
        const auto i = static_cast<size_t>(slot);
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
    s.UnitsIndex = m_ctx.controls.OptUnits[0]->isChecked() ? 0 : 1;
    m_ctx.charts->DrawSpeedBandsChart(s.Document.ModIndex, s.Document.ChassisIndex);
    RefreshAllValues();
}

void ValueDisplay::ShowSetupFileName()
{
    QLabel* label = m_ctx.controls.Label4;
    label->setText(m_ctx.state.Document.SetupFileName);
    label->resize(label->sizeHint().width(), label->height());
}

} // namespace tw
