#include "core/catalogue/ChassisMass.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Errors.h"

#include <array>
#include <vector>

namespace tw::catalogue {
namespace {

// Per mod, in chassis order: the car's mass with oil and water, without fuel and without the driver, in
// kilograms. The driver is added once, as DriverKg.
//
// Where a formula had a minimum weight the cars ran at or a little above it, and the heavy engines of
// their year (the H16s, the Honda V12s, the four-wheel-drive cars) well above it; those figures are
// estimates from that minimum and the car's known build, good to some tens of kilograms. Where a class
// had no minimum weight the figures are dry weights as commonly quoted for the car, and as unsure.
// clang-format off
const std::array<std::vector<double>, ModCount> Cars{{
    // 1967: three-litre Formula One, 500 kg minimum (from 1966) without fuel or driver.
    //        BT24  P115  T81   AAR103 312  49    RA300
    /* 1967 */ {510, 600, 570, 530, 550, 510, 590},
    // 1965: 1.5-litre Formula One (1961-65), 450 kg minimum; the Honda was known to be heavier.
    //        BT11  P261  T77   BT7   1512  33    RA272
    /* 1965 */ {460, 470, 475, 465, 480, 455, 525},
    // 1966: the 500 kg minimum bound every car, so the smaller-engined stopgap cars carry ballast up to
    // it; the BRM H16 cars and the Honda RA273 were the heavy ones of the year (estimates).
    /* 1966 */ {520, 500, 500, 500, 640, 500, 580, 560, 540, 560, 530, 740, 570, 500, 500, 560},
    // 1969: the same 500 kg minimum; the four-wheel-drive Lotus 63 estimated heavier.
    //        BT26A P139  63    M7    312   49B   MS80
    /* 1969 */ {530, 560, 590, 530, 530, 520, 535},
    // GT: sports prototypes of 1967 (Group 6), no minimum weight: dry weights as commonly quoted.
    //        MkIIB 2D   T70   2F   P4   MkIV M1   MkI  910
    /* GT */   {1200, 900, 860, 890, 800, 1080, 940, 900, 580},
    // 1969EX: the 1969 cars and their forebears under the 500 kg minimum; the four-wheel-drive MS84 and
    // M9A estimated heavier.
    /* 1969EX */ {530, 560, 590, 530, 530, 520, 535, 510, 600, 520, 530, 510, 560, 540, 600},
    // 1967F2: 1.6-litre Formula Two (1967-71), 420 kg minimum; the BT14 of the earlier one-litre
    // formula is a lighter car (estimate).
    /* 1967F2 */ {430, 440, 450, 430, 440, 430, 440, 440, 430, 420, 450, 430},
    // 1971CA: Can-Am (Group 7), no minimum weight: dry weights as commonly quoted; the Ferrari 712M and
    // the Shadow are unsure.
    /* 1971CA */ {680, 700, 680, 700, 720, 730, 750, 700},
    // 1966CA: the first Can-Am year, no minimum weight: dry weights as commonly quoted; the Genie is
    // unsure and the 426 Ford engine adds to its Lola.
    /* 1966CA */ {720, 700, 700, 700, 700, 740, 650, 660, 650, 660},
    // 1955: 2.5-litre Formula One (1954-60), no minimum weight: dry weights as commonly quoted.
    //        VW55  T16  B    250F 555  D50  W196 W196SL 625
    /* 1955 */ {630, 560, 620, 630, 600, 620, 700, 740, 600},
    // SCX: the GT prototypes and the two-litre Alfa Romeo T33, as GT.
    /* SCX */  {1200, 900, 860, 890, 800, 1080, 940, 900, 580, 580},
}};
// clang-format on

} // namespace

double carMassKg(int mod, int chassis)
{
    const int16_t count = chassisCount(mod); // RangeError for a mod outside 0..10
    const std::vector<double>& cars = Cars[static_cast<size_t>(mod)];
    if (chassis < 0 || chassis >= count || chassis >= static_cast<int>(cars.size()))
        throw RangeError("chassis index outside the mod's chassis");
    return cars[static_cast<size_t>(chassis)] + DriverKg;
}

bool isSingleSeaterMod(int mod)
{
    return mod != ModGT && mod != Mod1971CA && mod != Mod1966CA && mod != ModSCX;
}

} // namespace tw::catalogue
