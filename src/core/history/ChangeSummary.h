// The one line a version carries about what changed against the version before it, made from the
// comparison of the shown values: "LF/RF Tire Pressure 28 -> 30, Gear 5 24/22 -> 23/22, 3 more". A
// left and right value that changed alike read as one; captions lose their unit; a gear shows its set.
#pragma once

#include "core/compare/ShownValues.h"

#include <QString>

namespace tw::history {

// How many changes the line names before it counts the rest.
constexpr int ChangesNamed = 2;

inline const QString FirstVersionSummary = QStringLiteral("First version");
inline const QString NoChangeSummary = QStringLiteral("No change");
inline const QString ChangedOutside = QStringLiteral("changed outside Tunewright");

QString changeSummary(const SetupContent& before, const SetupContent& after, const compare::ShowOptions& options);

} // namespace tw::history
