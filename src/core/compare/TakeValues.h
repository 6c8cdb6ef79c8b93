// "Use Other Value": values of another setup taken into the one being edited, matched by quantity and
// held to the limits and lists of the edited setup's mod. All or nothing: when one value does not fit,
// nothing is taken and the message names every value that did not.
#pragma once

#include "core/compare/SetupComparison.h"
#include "core/document/SetupDocument.h"
#include "core/platform/UserMessage.h"

#include <variant>
#include <vector>

namespace tw::compare {

// Setup values, gear sets and the drivetrain lists can be taken. The locking percentages follow the
// angles and clutches, and the mod, chassis and formula say which car a file is for, so they are not.
bool isTakeable(const Quantity& quantity);
// A row whose other value can be taken: it differs, both sides show it, and its quantity is takeable.
bool isTakeable(const ComparedRow& row);

// current with other's value of every given quantity. A take that makes an axle's two sides differ turns
// Asymmetric Adjust on in the same content, so one undo takes both back (indices into windowQuantities(); quantities
// that cannot be taken are passed over): a slot's value in file units, the gear set with the same ratio text and value,
// the list entry with the same gear set or number. options give the captions and texts the message names values by.
std::variant<SetupContent, UserMessage> takeOtherValues(const SetupContent& current, const SetupContent& other,
                                                        const std::vector<int>& quantities, const ShowOptions& options);

} // namespace tw::compare
