/*
 * Works out the caption, text, number and visibility of the main window's rows from a setup's
 * content. makeWindowQuantities fixes the rows and their order once, and a row is known by its
 * index in that list. fill dispatches on the row's kind, while a Context holds what the rows of
 * one call have in common. shownValues fills the whole list, shownValuesAfter refills just the
 * rows whose inputs changed, and compareWithBase marks rows against a base that should be filled
 * with the same options.
 */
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
#include <tuple>
#include <utility>

namespace tw::compare {

namespace {

using setupslots::DrivetrainLists;

// The window's Combo1 entries and the Label2 entries of the locking percentages.
constexpr int DifferentialCombo = 0;
// These numbers also index Drivetrain.position and the array from selectedItems, so they must
// agree with the comboIndex of the drivetrain lists.
constexpr int PowerAngleCombo = 1;
constexpr int CoastAngleCombo = 2;
constexpr int ClutchesCombo = 3;
constexpr int PowerLockingLabel = 50;
constexpr int CoastLockingLabel = 49;

// The order of the pushes is the order of the rows, and the position of each push becomes the
// row's quantity index. Inserting a row shifts the index of those after it.
std::vector<Quantity> makeWindowQuantities()
{
    std::vector<Quantity> quantities;
    const auto slot = [&quantities](int s) { quantities.push_back({QuantityKind::Slot, s}); };
    const auto cornerRows = [&slot](setupslots::Corner left, setupslots::Corner right) {
        // Left and right alternate within each quantity. The loop counts through the enumeration,
        // so the quantities from TirePressure to BumpRubber must stay consecutive.
        for (int q = setupslots::TirePressure; q <= setupslots::BumpRubber; ++q) {
            slot(setupslots::cornerSlot(setupslots::Quantity(q), left));
            slot(setupslots::cornerSlot(setupslots::Quantity(q), right));
        }
    };
    cornerRows(setupslots::LF, setupslots::RF);
    // Window order, not slot order, which is why the slots are listed one by one.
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
        // A corner slot is quantity * 4 + corner. Slot 11 is corner 3 of quantity 2, a rear
        // corner, and takes caption 6 + 2 = 8.
        const int rearOffset = slot % 4 >= setupslots::LR ? 6 : 0;
        return slotPositionName(slot) + ' ' + editing::unitCaption(rearOffset + slot / 4, unitsIndex);
    }
    if (slot <= 29) {
        // Even slots belong to the front axle, odd ones to the rear. Slot 26 takes caption 12 + 1
        // = 13, slot 27 caption 15 + 1 = 16.
        const int first = slot % 2 == 0 ? 12 : 15;
        return slotPositionName(slot) + ' ' + editing::unitCaption(first + (slot - 24) / 2, unitsIndex);
    }
    return editing::windowCaption(slot - 12, unitsIndex);
}

int decimalsOf(const QString& text, const QLocale& locale)
{
    // Counts the characters after the decimal point: in "20.25" the point is at 2, so 5 - 2 - 1 =
    // 2. Text without a point has 0 decimals.
    const qsizetype point = text.indexOf(locale.decimalPoint());
    return point < 0 ? 0 : static_cast<int>(text.size() - point - locale.decimalPoint().size());
}

void setNumber(ShownValue& value, const QLocale& locale)
{
    bool ok = false;
    const double number = locale.toDouble(value.text, &ok);
    // Text that is empty or no number leaves value.number unset, and a comparison then gives the
    // row no difference.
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
    // Filled by combo number rather than by the order of DrivetrainLists, so callers can index it
    // with the combo constants.
    std::array<QString, 4> items;
    for (const setupslots::DrivetrainList& list : DrivetrainLists) {
        const auto combo = static_cast<size_t>(list.comboIndex);
        items[combo] =
            editing::drivetrainItem(content.SetupData, content.GearData, list, content.Drivetrain.position[combo]);
    }
    return items;
}

bool wingShown(const catalogue::WingVisibility& wings, int slot)
{
    const std::optional<bool>& own = slot == setupslots::FrontWingSlot ? wings.frontShown : wings.rearShown;
    // A wing the rule says nothing about counts as hidden.
    return wings.groupShown && own.value_or(false);
}

// What several rows share, worked out when a row first needs it.
class Context
{
public:
    // Keeps references only, so the content and the options must outlive the Context. The cached
    // members are not refreshed if the content changes meanwhile; a new content needs a new
    // Context.
    Context(const SetupContent& content, const ShowOptions& options) : content(content), options(options) {}

    const SetupContent& content;
    const ShowOptions& options;

    const std::array<QString, 4>& items()
    {
        if (!m_items)
            m_items = selectedItems(content);
        return *m_items;
    }
    const std::array<bool, 6>& gearRows()
    {
        if (!m_gearRows) {
            // The gear count belongs to the engine, not the chassis: the second and third formula
            // read the mod's shared entries 20 and 21 instead of the chassis's own.
            const int entry = catalogue::EngineEntry(content.ChassisIndex, content.FormulaIndex);
            m_gearRows = editing::visibleGearRows(engine::chassisConstant(engine::GearCount, entry, content.ModIndex));
        }
        return *m_gearRows;
    }
    const catalogue::WingVisibility& wings()
    {
        if (!m_wings)
            m_wings = catalogue::wingVisibility(content.ModIndex, content.ChassisIndex);
        return *m_wings;
    }

private:
    std::optional<std::array<QString, 4>> m_items;
    std::optional<std::array<bool, 6>> m_gearRows;
    std::optional<catalogue::WingVisibility> m_wings;
};

// Fills a row that shows one setup value. Caption and text are set even when the wing is hidden;
// shown alone tells the reader to leave the row out.
void fillSlot(ShownValue& value, Context& c, int slot)
{
    const SetupDataTable& table = c.content.SetupData;
    value.caption = slotCaption(slot, c.options.unitsIndex);
    value.text =
        editing::valueLabelText(table, slot, c.options.unitsIndex, c.options.fineDisplayIndex, c.options.locale);
    value.stored = storedValue(slotRow(table, slot).Current);
    // Slots that are no wing pass at the first test, so they never cause the wing rule to be
    // worked out.
    value.shown = !setupslots::isWingSlot(slot) || wingShown(c.wings(), slot);
    setNumber(value, c.options.locale);
}

// Fills a gear row, which shows two labels: the gear itself and its overall ratio. The ratio also
// depends on the selected differential, so sameInputs has to check that list for gear rows too.
void fillGear(ShownValue& value, Context& c, int slot)
{
    const SetupContent& d = c.content;
    value.caption = slotDisplayName(slot);
    const QString ratio =
        editing::overallRatioText(d.SetupData, d.GearData, slot, d.Drivetrain.position[DifferentialCombo]);
    value.labels = QStringList{editing::gearLabelText(d.SetupData, d.GearData, slot), ratio};
    value.text = value.labels.join(QStringLiteral("  "));
    value.stored = storedValue(slotRow(d.SetupData, slot).Current);
    // The row flags count from the first gear, hence the subtraction of FirstGearSetSlot.
    value.shown = c.gearRows()[static_cast<size_t>(slot - setupslots::FirstGearSetSlot)];
    // One description for each entry of labels, in the same order, because description() looks
    // both up with one label number.
    value.descriptions = QStringList{value.caption, value.caption + QStringLiteral(" Overall Ratio")};
    // The row's number is the overall ratio, so a difference between two setups is one of ratios.
    // Without a ratio the row has no number.
    if (!ratio.isEmpty()) {
        value.number = num::readNumber(ratio);
        value.decimals = 2;
    }
}

// Fills a row from the selected entry of a drivetrain list. numeric is false for the differential,
// whose row therefore gets no number and no signed difference.
void fillList(ShownValue& value, Context& c, int combo, bool numeric)
{
    const setupslots::DrivetrainList& list = editing::drivetrainList(combo);
    value.caption = editing::drivetrainCaption(combo);
    // Trimming drops the blank of the sign place, which would otherwise end up in the shown text.
    value.text = c.items()[static_cast<size_t>(combo)].trimmed();
    value.stored = storedValue(slotRow(c.content.SetupData, list.slot).Current);
    if (numeric)
        setNumber(value, c.options.locale);
}

// Fills a locking percentage, which has no slot of its own: text and stored value are both
// computed from the selected clutches and the angle of the given list.
void fillLocking(ShownValue& value, Context& c, const QString& caption, int angleCombo)
{
    const QString& clutches = c.items()[ClutchesCombo];
    const QString& angle = c.items()[static_cast<size_t>(angleCombo)];
    value.caption = caption;
    value.text = editing::lockingPercentText(clutches, angle, c.options.locale);
    value.stored = editing::lockingPercent(clutches, angle);
    setNumber(value, c.options.locale);
}

// Fills a row that shows a name. stored is the index of the choice, and number stays unset, so two
// setups are compared by name without a signed difference.
void fillName(ShownValue& value, const QString& caption, const QString& text, int index)
{
    value.caption = caption;
    value.text = text;
    value.stored = index;
}

// Lower-cases letters and digits and turns each run of other characters into one underscore, with
// none at either end: "LF Tire Pressure" becomes "lf_tire_pressure".
QString snakeCase(const QString& name)
{
    QString key;
    for (const QChar ch : name) {
        if (ch.isLetterOrNumber())
            key += ch.toLower();
        else if (!key.isEmpty() && !key.endsWith('_'))
            key += '_';
    }
    while (key.endsWith('_'))
        key.chop(1);
    return key;
}

// Captions end in ", <unit>" where they have one; no name holds a comma.
// The caption's name and its unit: captions end in ", unit" where the value has one.
std::pair<QString, QString> nameAndUnitOf(const QString& caption)
{
    // In "LF Tire Pressure, psi" the comma is at 16: the name is the first 16 characters and the
    // unit starts at 18, past the comma and its blank.
    const qsizetype unitAt = caption.lastIndexOf(QStringLiteral(", "));
    if (unitAt < 0)
        return {caption, QString()};
    return {caption.left(unitAt), caption.mid(unitAt + 2)};
}

// Fills one row completely. It expects a fresh ShownValue, because several fields are set only
// under a condition and would keep older content otherwise. index must be a position in
// windowQuantities(), as it is used without a range check.
void fill(ShownValue& value, Context& c, int index)
{
    const SetupContent& content = c.content;
    value.quantity = index;
    const Quantity& q = windowQuantities()[static_cast<size_t>(index)];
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
        fillLocking(value, c, editing::PowerLockingCaption, PowerAngleCombo);
        break;
    case QuantityKind::CoastLocking:
        fillLocking(value, c, editing::CoastLockingCaption, CoastAngleCombo);
        break;
    case QuantityKind::Mod:
        fillName(value, QStringLiteral("Mod"), catalogue::modName(content.ModIndex), content.ModIndex);
        break;
    case QuantityKind::Chassis:
        fillName(value, QStringLiteral("Chassis"), catalogue::chassisName(content.ModIndex, content.ChassisIndex),
                 content.ChassisIndex);
        break;
    case QuantityKind::Formula:
        // value() gives an empty string for a formula index outside the list, such as -1, where
        // modName and chassisName throw for an index out of range.
        fillName(value, QStringLiteral("Formula"),
                 catalogue::formulas(content.ModIndex).value(content.FormulaIndex).trimmed(), content.FormulaIndex);
        break;
    }
    // Gear rows have set their two labels and descriptions already; the other kinds get one of
    // each here, so readers can treat rows alike.
    if (value.labels.isEmpty())
        value.labels = QStringList{value.text};
    if (value.descriptions.isEmpty())
        value.descriptions = QStringList{value.caption};
    // Taken from the fixed key list rather than from this caption, which may carry another unit.
    value.key = quantityKey(index);
    std::tie(value.name, value.unit) = nameAndUnitOf(value.caption);
}

// Builds the keys once, on first use, in the order of windowQuantities(), so that a quantity index
// finds its key directly.
const std::vector<QString>& quantityKeys()
{
    static const std::vector<QString> keys = [] {
        std::vector<QString> all;
        // Default options serve here because nameAndUnitOf cuts the unit off before the key is
        // made.
        const ShowOptions english;
        // Captions are known without a setup, and the units change none of their names.
        for (const Quantity& q : windowQuantities()) {
            QString caption;
            // These captions must match those that fill gives each kind. A new kind needs a case
            // in both places; without one here its caption, and so its key, would be empty.
            switch (q.kind) {
            case QuantityKind::Slot:
                caption = slotCaption(q.slot, english.unitsIndex);
                break;
            case QuantityKind::Gear:
                caption = slotDisplayName(q.slot);
                break;
            case QuantityKind::PowerLocking:
                caption = editing::PowerLockingCaption;
                break;
            case QuantityKind::CoastLocking:
                caption = editing::CoastLockingCaption;
                break;
            case QuantityKind::Mod:
                caption = QStringLiteral("Mod");
                break;
            case QuantityKind::Chassis:
                caption = QStringLiteral("Chassis");
                break;
            case QuantityKind::Formula:
                caption = QStringLiteral("Formula");
                break;
            case QuantityKind::Differential:
                caption = editing::drivetrainCaption(DifferentialCombo);
                break;
            case QuantityKind::PowerAngle:
                caption = editing::drivetrainCaption(PowerAngleCombo);
                break;
            case QuantityKind::CoastAngle:
                caption = editing::drivetrainCaption(CoastAngleCombo);
                break;
            case QuantityKind::Clutches:
                caption = editing::drivetrainCaption(ClutchesCombo);
                break;
            }
            all.push_back(snakeCase(nameAndUnitOf(caption).first));
        }
        return all;
    }();
    return keys;
}

} // namespace

const std::vector<Quantity>& windowQuantities()
{
    // Built once and never changed afterwards, so indexes and references into the list stay valid
    // while the program runs.
    static const std::vector<Quantity> quantities = makeWindowQuantities();
    return quantities;
}

QString quantityKey(int quantity)
{
    // at() throws std::out_of_range for an index outside the list, including the -1 that
    // quantityOfSlot returns for a slot without a row.
    return quantityKeys().at(static_cast<size_t>(quantity));
}

// Names the window controls that show a quantity. A gear has two, as many as fillGear gives it
// labels.
std::vector<ShownControl> controlsOf(const Quantity& quantity)
{
    switch (quantity.kind) {
    case QuantityKind::Slot:
        return {{ShownControl::Label1, quantity.slot}};
    case QuantityKind::Gear:
        return {{ShownControl::Label1, quantity.slot}, {ShownControl::Label2, quantity.slot}};
    case QuantityKind::Differential:
        return {{ShownControl::Combo1, DifferentialCombo}};
    case QuantityKind::PowerAngle:
        return {{ShownControl::Combo1, PowerAngleCombo}};
    case QuantityKind::CoastAngle:
        return {{ShownControl::Combo1, CoastAngleCombo}};
    case QuantityKind::Clutches:
        return {{ShownControl::Combo1, ClutchesCombo}};
    case QuantityKind::PowerLocking:
        return {{ShownControl::Label2, PowerLockingLabel}};
    case QuantityKind::CoastLocking:
        return {{ShownControl::Label2, CoastLockingLabel}};
    // Mod, Chassis and Formula have no control of these kinds.
    default:
        return {};
    }
}

// Finds the row of a slot through a table built on first use, or -1 where no Slot or Gear row has
// it. A slot outside the table makes at() throw.
int quantityOfSlot(int slot)
{
    static const std::array<int, setupslots::SlotCount> bySlot = [] {
        std::array<int, setupslots::SlotCount> map{};
        map.fill(-1);
        const std::vector<Quantity>& all = windowQuantities();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].kind == QuantityKind::Slot || all[i].kind == QuantityKind::Gear)
                map[static_cast<size_t>(all[i].slot)] = static_cast<int>(i);
        return map;
    }();
    return bySlot.at(static_cast<size_t>(slot));
}

// Finds the row of the power or the coast locking percentage by its kind, so it keeps working when
// rows are added before it.
int lockingQuantity(bool power)
{
    const std::vector<Quantity>& all = windowQuantities();
    const QuantityKind kind = power ? QuantityKind::PowerLocking : QuantityKind::CoastLocking;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

// Describes one label in words and adds the old text after a change, as in "Gear, changed, was
// 20". A label number beyond the descriptions gives an empty description.
QString ShownValue::description(int label) const
{
    const QString own = descriptions.value(label);
    return labelChanged(label) ? own + QStringLiteral(", changed, was ") + wasLabels.value(label) : own;
}

// Fills a single row with a Context of its own. For many rows shownValues is cheaper, since there
// the drivetrain entries, gear rows and wings are worked out once.
ShownValue shownValue(const SetupContent& content, int quantity, const ShowOptions& options)
{
    Context c(content, options);
    ShownValue value;
    fill(value, c, quantity);
    return value;
}

std::vector<ShownValue> shownValues(const SetupContent& content, const ShowOptions& options)
{
    // One Context for the whole loop, so what the rows share is computed for the first row that
    // asks.
    Context c(content, options);
    std::vector<ShownValue> values(windowQuantities().size());
    for (size_t i = 0; i < values.size(); ++i)
        fill(values[i], c, static_cast<int>(i));
    return values;
}

namespace {

bool sameSlot(const SetupContent& a, const SetupContent& b, int slot)
{
    // Compares whole table rows and not just the current value, since the shown text is made from
    // the table.
    return slotRow(a.SetupData, slot) == slotRow(b.SetupData, slot);
}

// Both parts count: the position decides the entry shown, and the slot's row gives the stored
// value and feeds the list's entries.
bool sameList(const SetupContent& a, const SetupContent& b, int combo)
{
    const auto i = static_cast<size_t>(combo);
    return a.Drivetrain.position[i] == b.Drivetrain.position[i] && sameSlot(a, b, editing::drivetrainList(combo).slot);
}

// Whether a quantity's row reads the same from both contents, which share the car, the tables' shape and
// the gear table.
bool sameInputs(const Quantity& q, const SetupContent& a, const SetupContent& b)
{
    switch (q.kind) {
    case QuantityKind::Slot:
        return sameSlot(a, b, q.slot);
    case QuantityKind::Gear:
        // The differential changes the overall ratio even when the gear itself is the same.
        return sameSlot(a, b, q.slot) && sameList(a, b, DifferentialCombo);
    case QuantityKind::Differential:
        return sameList(a, b, DifferentialCombo);
    case QuantityKind::PowerAngle:
        return sameList(a, b, PowerAngleCombo);
    case QuantityKind::CoastAngle:
        return sameList(a, b, CoastAngleCombo);
    case QuantityKind::Clutches:
        return sameList(a, b, ClutchesCombo);
    case QuantityKind::PowerLocking:
        // A percentage is computed from two lists, so a change in either one outdates the row.
        return sameList(a, b, ClutchesCombo) && sameList(a, b, PowerAngleCombo);
    case QuantityKind::CoastLocking:
        return sameList(a, b, ClutchesCombo) && sameList(a, b, CoastAngleCombo);
    default:
        // Mod, Chassis and Formula rows depend on indexes that shownValuesAfter has already found
        // equal.
        return true;
    }
}

} // namespace

// Reuses the rows of previousContent and refills those whose inputs differ. previous must have
// been made from previousContent with the same options: a change of units or locale is not
// detected here, and the kept rows would still show the old one.
std::vector<ShownValue> shownValuesAfter(const SetupContent& content, const SetupContent& previousContent,
                                         std::vector<ShownValue> previous, const ShowOptions& options)
{
    // These inputs reach many rows at once, or are not looked at by sameInputs, so a change in one
    // of them calls for a full refill.
    const bool sameCar = content.ModIndex == previousContent.ModIndex &&
                         content.ChassisIndex == previousContent.ChassisIndex &&
                         content.FormulaIndex == previousContent.FormulaIndex &&
                         content.SetupData.size() == previousContent.SetupData.size() &&
                         content.GearData == previousContent.GearData && content.SetupText == previousContent.SetupText;
    const std::vector<Quantity>& quantities = windowQuantities();
    // The size test also covers an empty previous, which simply leads to a full fill.
    if (!sameCar || previous.size() != quantities.size())
        return shownValues(content, options);
    Context c(content, options);
    for (size_t i = 0; i < quantities.size(); ++i)
        if (!sameInputs(quantities[i], content, previousContent)) {
            // Reset first: fill keeps labels that are already there, and a number would survive
            // when the new text is none.
            previous[i] = ShownValue{};
            fill(previous[i], c, static_cast<int>(i));
        }
    return previous;
}

// Marks each row that has a counterpart in base, by position. Both lists need the same options,
// since another unit or decimal setting alters the labels and would count as a change.
ShownSetup compareWithBase(std::vector<ShownValue> rows, const std::vector<ShownValue>& base,
                           const ShowOptions& options)
{
    for (size_t i = 0; i < rows.size() && i < base.size(); ++i) {
        ShownValue& value = rows[i];
        value.wasLabels = base[i].labels;
        value.was = base[i].text;
        // Compares the labels as shown, so a stored change too small to be seen is not marked.
        // Gear rows are marked when either of their two labels differs.
        value.changed = value.labels != base[i].labels;
    }
    return ShownSetup{options, std::move(rows)};
}

ShownSetup shownSetup(const SetupContent& content, const std::vector<ShownValue>* base, const ShowOptions& options)
{
    // Without a base there is nothing to compare with, and the rows are returned as filled.
    if (!base)
        return ShownSetup{options, shownValues(content, options)};
    return compareWithBase(shownValues(content, options), *base, options);
}

} // namespace tw::compare
