// Names of the quantities for scripts: a key that never changes with the units or the display options
// ("lf_tire_pressure", "gear_1"), and a caption split into its name and its unit.
#pragma once

#include "core/compare/ShownValues.h"

#include <QString>

namespace tw::shown {

struct CaptionParts
{
    QString name; // "LF Tire Pressure"
    QString unit; // "psi"; empty where the caption names none
};
// The window's captions end in ", unit" where the value has one.
CaptionParts captionParts(const QString& caption);

// The caption's name in lower case, words joined by "_".
QString quantityKey(const ShownValue& value);

} // namespace tw::shown
