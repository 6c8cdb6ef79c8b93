// The JSON that --json prints: one compact object per line, and the rows of shown values with their
// stable keys.
#pragma once

#include "core/compare/ShownValues.h"

#include <QByteArray>
#include <QJsonObject>

namespace tw::cli {

QByteArray jsonLine(const QJsonObject& object);
// key, caption (without unit), unit, shown text, number (null for a text), stored value.
QJsonObject shownValueJson(const compare::ShownValue& value);
// The stored value as its single-precision float's shortest text reads: 14.142136, not 14.142135636422788.
double storedNumber(double stored);

} // namespace tw::cli
