#include "core/compare/ShownValues.h"

#include "core/catalogue/EngineTables.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/WingRule.h"
#include "core/editing/DisplayTables.h"
#include "core/editing/DrivetrainLists.h"
#include "core/editing/ValueFormat.h"
#include "core/platform/Numbers.h"
#include "core/setup/SlotNames.h"

#include <array>

namespace tw::shown {

namespace {

using setupslots::DrivetrainLists;

constexpr int DifferentialCombo = 0;
constexpr int PowerAngleCombo = 1;
constexpr int CoastAngleCombo = 2;
constexpr int ClutchesCombo = 3;

std::vector<Quantity> makeWindowQuantities()
{
    std::vector<Quantity> quantities;
    const auto slot = [&quantities](int s) { quantities.push_back({QuantityKind::Slot, s}); };
    const auto cornerRows = [&slot](setupslots::Corner left, setupslots::Corner right) {
        for (int q = setupslots::TirePressure; q <= setupslots::BumpRubber; ++q) {
            slot(setupslots::cornerSlot(setupslots::Quantity(q), left));
            slot(setupslots::cornerSlot(setupslots::Quantity(q), right));
        }
    };
    cornerRows(setupslots::LF, setupslots::RF);
    for (int s : {24, 26, 28, 32, 25, 27, 29})
        slot(s);
    cornerRows(setupslots::LR, setupslots::RR);
    for (int s : {33, 34, 31, 30})
        slot(s);
    for (int s = setupslots::FirstGearSetSlot; s <= setupslots::LastGearSetSlot; ++s)
        quantities.push_back({QuantityKind::Gear, s});
    quantities.push_back({QuantityKind::Differential, setupslots::DifferentialSlot});
    quantities.push_back({QuantityKind::PowerAngle, setupslots::PowerAngleSlot});
    quantities.push_back({QuantityKind::CoastAngle, setupslots::CoastAngleSlot});
    quantities.push_back({QuantityKind::Clutches, setupslots::ClutchesSlot});
    for (QuantityKind kind : {QuantityKind::PowerLocking, QuantityKind::CoastLocking, QuantityKind::Mod,
                              QuantityKind::Chassis, QuantityKind::Formula})
        quantities.push_back({kind});
    return quantities;
}

// The caption beside a value label: its group's position and the Label3 caption of its row. Label3
// 0..5 are the front corners' captions and 6..11 the rear ones', 12..14 the front axle's and 15..17 the
// rear axle's; slots 30..34 have Label3 slot - 12.
QString slotCaption(int slot, int unitsIndex)
{
    if (setupslots::isCornerSlot(slot)) {
        const int rearOffset = slot % 4 >= setupslots::LR ? 6 : 0;
        return slotPositionName(slot) + ' ' + editor::unitCaption(rearOffset + slot / 4, unitsIndex);
    }
    if (slot <= 29) {
        const int first = slot % 2 == 0 ? 12 : 15;
        return slotPositionName(slot) + ' ' + editor::unitCaption(first + (slot - 24) / 2, unitsIndex);
    }
    return editor::windowCaption(slot - 12, unitsIndex);
}

int decimalsOf(const QString& text, const QLocale& locale)
{
    const qsizetype point = text.indexOf(locale.decimalPoint());
    return point < 0 ? 0 : static_cast<int>(text.size() - point - locale.decimalPoint().size());
}

void setNumber(ShownValue& value, const QLocale& locale)
{
    bool ok = false;
    const double number = locale.toDouble(value.text, &ok);
    if (!ok)
        return;
    value.number = number;
    value.decimals = decimalsOf(value.text, locale);
}

double storedValue(float value)
{
    // The float's own decimal value: 20.1 rather than 20.100000381469727.
    return num::shortestFloatText(value).toDouble();
}

// The entries of the four drivetrain lists at their selected positions, as the lists show them
// (numbers with the blank of their sign place); empty where nothing is selected.
std::array<QString, 4> selectedItems(const SetupContent& content)
{
    std::array<QString, 4> items;
    for (const setupslots::DrivetrainList& list : DrivetrainLists) {
        const auto combo = static_cast<size_t>(list.comboIndex);
        items[combo] = editor::drivetrainItems(content.SetupData, content.GearData, list)
                           .value(content.Drivetrain.position[combo]);
    }
    return items;
}

bool wingShown(const catalogue::WingVisibility& wings, int slot)
{
    const std::optional<bool>& own = slot == setupslots::FrontWingSlot ? wings.frontShown : wings.rearShown;
    return wings.groupShown && own.value_or(false);
}

struct Context
{
    const SetupContent& content;
    const ShowOptions& options;
    std::array<QString, 4> items;
    std::array<bool, 6> gearRows;
    catalogue::WingVisibility wings;
};

void fillSlot(ShownValue& value, const Context& c, int slot)
{
    const SetupDataTable& table = c.content.SetupData;
    value.caption = slotCaption(slot, c.options.unitsIndex);
    value.text =
        editor::valueLabelText(table, slot, c.options.unitsIndex, c.options.fineDisplayIndex, c.options.locale);
    value.stored = storedValue(slotRow(table, slot).Current);
    value.shown = !setupslots::isWingSlot(slot) || wingShown(c.wings, slot);
    setNumber(value, c.options.locale);
}

void fillGear(ShownValue& value, const Context& c, int slot)
{
    const SetupContent& d = c.content;
    value.caption = slotDisplayName(slot);
    const QString ratio =
        editor::overallRatioText(d.SetupData, d.GearData, slot, d.Drivetrain.position[DifferentialCombo]);
    value.labels = QStringList{editor::gearLabelText(d.SetupData, d.GearData, slot), ratio};
    value.text = value.labels.join(QStringLiteral("  "));
    value.stored = storedValue(slotRow(d.SetupData, slot).Current);
    value.shown = c.gearRows[static_cast<size_t>(slot - setupslots::FirstGearSetSlot)];
    if (!ratio.isEmpty()) {
        value.number = num::readNumber(ratio);
        value.decimals = 2;
    }
}

void fillList(ShownValue& value, const Context& c, int combo, bool numeric)
{
    const setupslots::DrivetrainList& list = editor::drivetrainList(combo);
    value.caption = editor::drivetrainCaption(combo);
    value.text = c.items[static_cast<size_t>(combo)].trimmed();
    value.stored = storedValue(slotRow(c.content.SetupData, list.slot).Current);
    if (numeric)
        setNumber(value, c.options.locale);
}

void fillLocking(ShownValue& value, const Context& c, const QString& caption, int angleCombo)
{
    const QString& clutches = c.items[ClutchesCombo];
    const QString& angle = c.items[static_cast<size_t>(angleCombo)];
    value.caption = caption;
    value.text = editor::lockingPercentText(clutches, angle, c.options.locale);
    value.stored = editor::lockingPercent(clutches, angle);
    setNumber(value, c.options.locale);
}

void fillName(ShownValue& value, const QString& caption, const QString& text, int index)
{
    value.caption = caption;
    value.text = text;
    value.stored = index;
}

} // namespace

const std::vector<Quantity>& windowQuantities()
{
    static const std::vector<Quantity> quantities = makeWindowQuantities();
    return quantities;
}

std::vector<ShownValue> shownValues(const SetupContent& content, const ShowOptions& options)
{
    const int entry = catalogue::EngineEntry(content.ChassisIndex, content.FormulaIndex);
    const Context c{content, options, selectedItems(content),
                    editor::visibleGearRows(charts::chassisConstant(charts::GearCount, entry, content.ModIndex)),
                    catalogue::wingVisibility(content.ModIndex, content.ChassisIndex)};
    const std::vector<Quantity>& quantities = windowQuantities();
    std::vector<ShownValue> values(quantities.size());
    for (size_t i = 0; i < quantities.size(); ++i) {
        ShownValue& value = values[i];
        value.quantity = static_cast<int>(i);
        const Quantity& q = quantities[i];
        switch (q.kind) {
        case QuantityKind::Slot:
            fillSlot(value, c, q.slot);
            break;
        case QuantityKind::Gear:
            fillGear(value, c, q.slot);
            break;
        case QuantityKind::Differential:
            fillList(value, c, DifferentialCombo, false);
            break;
        case QuantityKind::PowerAngle:
            fillList(value, c, PowerAngleCombo, true);
            break;
        case QuantityKind::CoastAngle:
            fillList(value, c, CoastAngleCombo, true);
            break;
        case QuantityKind::Clutches:
            fillList(value, c, ClutchesCombo, true);
            break;
        case QuantityKind::PowerLocking:
            fillLocking(value, c, editor::PowerLockingCaption, PowerAngleCombo);
            break;
        case QuantityKind::CoastLocking:
            fillLocking(value, c, editor::CoastLockingCaption, CoastAngleCombo);
            break;
        case QuantityKind::Mod:
            fillName(value, QStringLiteral("Mod"), catalogue::modName(content.ModIndex), content.ModIndex);
            break;
        case QuantityKind::Chassis:
            fillName(value, QStringLiteral("Chassis"), catalogue::chassisName(content.ModIndex, content.ChassisIndex),
                     content.ChassisIndex);
            break;
        case QuantityKind::Formula:
            fillName(value, QStringLiteral("Formula"),
                     catalogue::formulas(content.ModIndex).value(content.FormulaIndex), content.FormulaIndex);
            break;
        }
        if (value.labels.isEmpty())
            value.labels = QStringList{value.text};
    }
    return values;
}

} // namespace tw::shown
