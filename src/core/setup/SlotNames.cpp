/*
 * Turns slot numbers into captions by arithmetic on the slot layout. The name arrays are indexed
 * directly, so their order must follow the Corner and Quantity enums and the slot numbering; a
 * change there has to be repeated here.
 */
#include "core/setup/SlotNames.h"

#include "core/setup/SlotTable.h"

#include <array>

namespace tw {

namespace {

constexpr std::array<const char*, 4> CornerNames{"LF", "RF", "LR", "RR"};
constexpr std::array<const char*, 6> QuantityNames{"Tire Pressure", "Wheel Rate", "Bump",
                                                   "Rebound",       "Camber",     "Bump Rubber"};
// Slots 24..34 in order.
constexpr std::array<const char*, 11> CarSlotNames{"Front Toe In",
                                                   "Rear Toe In",
                                                   "Front Roll Bar Stiffness",
                                                   "Rear Roll Bar Stiffness",
                                                   "Front Static Ride Height",
                                                   "Rear Static Ride Height",
                                                   "Fuel Level",
                                                   "Steering Ratio",
                                                   "Front Brake Bias",
                                                   "Front Wing",
                                                   "Rear Wing"};

} // namespace

QString slotPositionName(int slot)
{
    if (setupslots::isCornerSlot(slot))
        return QString(CornerNames[slot % 4]);
    // Axle slots alternate, even for front and odd for rear: 26 is the front roll bar, 27 the rear
    // one.
    if (slot >= 24 && slot <= 29)
        return slot % 2 == 0 ? QStringLiteral("Front") : QStringLiteral("Rear");
    return QString();
}

QString slotDisplayName(int slot)
{
    // The remainder picks the corner and the quotient the quantity: slot 9 gives 9 % 4 = 1 and 9 /
    // 4 = 2, hence "RF Bump".
    if (setupslots::isCornerSlot(slot))
        return QString("%1 %2").arg(CornerNames[slot % 4], QuantityNames[slot / 4]);
    if (slot >= 24 && slot <= 34)
        return QString(CarSlotNames[slot - 24]);
    // Gears count from 1, so slot 44 becomes 44 - 42 + 1 = "Gear 3".
    if (setupslots::isGearSetSlot(slot))
        return QString("Gear %1").arg(slot - setupslots::FirstGearSetSlot + 1);
    return QString();
}

} // namespace tw
