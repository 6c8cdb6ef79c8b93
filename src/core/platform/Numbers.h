// The program's number conversions, one place for all: rounding to integers with halves to even,
// the data files' tolerant number reading, and the legacy text formats of the report and the ratio labels.
#pragma once

#include <QString>
#include <cstdint>

namespace tw::num {

// Nearest integer, halves to even. Throws RangeError when the result does not fit.
int16_t toInt16(double value);
int32_t toInt32(double value);
// Nearest, halves to even, without a range limit (for values about to be range-checked by the caller).
double roundHalfEven(double value);
// Rounds to a number of decimal places, halves to even on the decimal value.
double roundDecimals(double value, int places);

// The data files' reading: blanks, tabs and line feeds are ignored anywhere; the number at the start
// (sign, digits, one point, exponent) is taken up to the first character that cannot continue it;
// the point is the decimal separator whatever the locale; no number at the start gives 0. The text is
// converted straight to the nearest value of the result type, never through a double to a float.
// RangeError when the number is too large for the type.
double readNumber(const QString& text);
float readNumberF(const QString& text);

// A 32-bit float in the legacy general format: up to 7 significant digits, no trailing zeros, no zero
// before the point below 1 (0.75 gives ".75", -0.5 gives "-.5"); very large or small values use E notation.
QString formatGeneral(float value);
// The pattern "##.00": two fixed decimals, no leading zero below 1 (0.5 gives ".50").
QString formatRatio(float value);
// The shortest decimal text of a value ("2000", "0.5").
QString shortestText(double value);
// The shortest decimal text that reads back as the same 32-bit float ("0.1", not "0.10000000149011612").
QString shortestFloatText(float value);

} // namespace tw::num
