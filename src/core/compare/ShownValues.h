// Every quantity the main window shows of a setup, as rows: the caption the window gives it (corner
// quantities "LF Tire Pressure, psi", axle quantities "Front Toe In, in"), the texts its labels show,
// the number shown and the value the document holds. The texts come from the same formatting the
// window's labels use, so the command line prints, and the compare window and the change marks compare,
// exactly what the window shows.
#pragma once

#include "core/document/SetupDocument.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw::shown {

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
};

struct ShownValue
{
    int quantity = 0; // index into windowQuantities(): what rows of two setups are matched by
    QString caption;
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
};

// One row per entry of windowQuantities(), in that order; rows the window hides are marked, not left out.
std::vector<ShownValue> shownValues(const SetupContent& content, const ShowOptions& options);

} // namespace tw::shown
