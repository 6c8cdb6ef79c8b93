// What a person calls each slot that has a control ("LF Tire Pressure", "Front Wing", "Gear 3"): the
// accessible names of the step buttons and the descriptions of the value labels are built from it.
#pragma once

#include <QString>

namespace tw {

// The name of a slot with step buttons (0..34, 42..47); empty for any other slot.
QString slotDisplayName(int slot);
// Where a corner or axle slot sits, as its group is captioned: "LF", "RF", "LR", "RR" for the corners,
// "Front" or "Rear" for the axle slots 24..29; empty for any other slot.
QString slotPositionName(int slot);

} // namespace tw
