// The shown setup: every quantity the main window shows of a setup, as rows: the caption the window
// gives it (corner quantities "LF Tire Pressure, psi", axle quantities "Front Toe In, in"), a stable key
// ("lf_tire_pressure"), the texts its labels show and what each label says to a screen reader, the
// number shown and the value the document holds, and against the document's base whether it changed
// and what it showed. The window's labels, the change marks, the compare window and the command line
// all read these rows; nothing else formats a value or a caption.
//
// The main window computes one ShownSetup per user action, undo or redo and hands it to every view.
#pragma once

#include "core/document/SetupDocument.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::compare {

enum class QuantityKind {
    Slot,         // a value label, slots 0..34
    Gear,         // a gear set and its overall ratio, slots 42..47
    Differential, // the drivetrain lists
    PowerAngle,
    CoastAngle,
    Clutches,
    PowerLocking, // the locking percentages beside the angle lists
    CoastLocking,
    Mod,
    Chassis,
    Formula
};

struct Quantity
{
    QuantityKind kind;
    int slot = -1; // the setup slot of a value, gear or list row
};

// Every quantity the window can show, in the window's order: the left column top to bottom (front
// corners row by row, front axle, brake bias, rear axle, rear corners), then wings, steering and fuel,
// the gears, the differential, both angles, the clutches, both locking percentages, and the mod,
// chassis and formula.
const std::vector<Quantity>& windowQuantities();

struct ShowOptions
{
    int16_t unitsIndex = 0; // 0 English, 1 metric
    int16_t fineDisplayIndex = 0;
    QLocale locale = QLocale::c();
    bool operator==(const ShowOptions&) const = default;
};

// The control of the main window that shows one label of a row, by its array and index.
struct ShownControl
{
    enum Array { Label1, Label2, Combo1 };
    Array array;
    int index;
};
// The controls of a quantity in the order of its labels; none for the mod, chassis and formula, which
// the window shows in its own lists.
std::vector<ShownControl> controlsOf(const Quantity& quantity);
// The quantity a value label 0..34 or gear slot 42..47 shows, as an index into windowQuantities().
int quantityOfSlot(int slot);
int lockingQuantity(bool power);

// A quantity's stable name for scripts: its caption without unit in snake case ("lf_tire_pressure",
// "gear_1", "power_locking_percent").
QString quantityKey(int quantity);

struct ShownValue
{
    int quantity = 0; // index into windowQuantities(): what rows of two setups are matched by
    QString caption;
    QString key;  // quantityKey(quantity)
    QString name; // the caption without its unit: "LF Tire Pressure"
    QString unit; // "psi"; empty where the caption names none
    // What each label says to a screen reader while unchanged: the caption, and for a gear's overall
    // ratio "Gear 1 Overall Ratio".
    QStringList descriptions;
    // The texts of the row's controls as the window shows them: one, or a gear's set and overall ratio.
    QStringList labels;
    QString text; // the labels joined by two blanks, as a line shows them
    // The number the row shows (a gear's overall ratio) and its decimals; none for a text like "None".
    std::optional<double> number;
    int decimals = 0;
    // The value the document holds: a slot value in file units, a gear-set index, a list value, the
    // unrounded locking percentage, the mod, chassis or formula index.
    double stored = 0.0;
    // False for a gear row beyond the car's gears and a wing the car does not have.
    bool shown = true;

    // Against the base (the setup as last opened or saved): the labels it showed there, and whether
    // any of them differs now. Unchanged while there is no base.
    QStringList wasLabels;
    QString was;
    bool changed = false;
    bool labelChanged(int label) const { return labels.value(label) != wasLabels.value(label, labels.value(label)); }
    // The accessible description of a label: its own, and while changed ", changed, was <text>".
    QString description(int label) const;
};

// One row per entry of windowQuantities(), in that order; rows the window hides are marked, not left out.
std::vector<ShownValue> shownValues(const SetupContent& content, const ShowOptions& options);
// content's rows, as shownValues gives them, reusing each row of previous (the rows of previousContent
// for the same options) whose inputs are the same: a click that changed one value works out one row.
std::vector<ShownValue> shownValuesAfter(const SetupContent& content, const SetupContent& previousContent,
                                         std::vector<ShownValue> previous, const ShowOptions& options);
// The row of one quantity, as shownValues gives it.
ShownValue shownValue(const SetupContent& content, int quantity, const ShowOptions& options);

struct ShownSetup
{
    ShowOptions options;
    std::vector<ShownValue> values; // one per windowQuantities() entry
};

// content's rows, each set against base's rows (as shownValues gives them for the same options); no
// base: nothing changed.
ShownSetup shownSetup(const SetupContent& content, const std::vector<ShownValue>* base, const ShowOptions& options);
// rows (made for options) set against base's rows for the same options.
ShownSetup compareWithBase(std::vector<ShownValue> rows, const std::vector<ShownValue>& base,
                           const ShowOptions& options);

} // namespace tw::compare
