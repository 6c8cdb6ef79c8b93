// The rules rest on well-known race-car tuning practice for cars of this kind (no telemetry, the
// settings of the simulator's setup file): balance is moved by the roll stiffness split (softening an
// end gives it grip), by the springs at the end that lacks grip, and in fast corners first by the wings
// where the car has them; entry stability by brake bias and the differential's coast locking; traction
// by a softer rear and the differential's power locking; bottoming by ride height and springs. Each
// change names what it costs. Sizes are in the slot's own steps and grow with the severity 1-3.
#include "core/engineer/ClinicRules.h"

namespace tw::engineer {
namespace {

using enum Setting;
using editing::StepDirection;
// Down and Up get short names so that a table row reads as setting, direction, steps.
// HandlingClinic turns Down into index 0 and Up into index 1, and the moved and limit pairs of a
// setting are written in that order.
constexpr StepDirection Down = StepDirection::Down;
// Up means a higher slot value or a later position on a drivetrain list, not more of the effect
// wanted. A higher power angle locks less while more clutches lock more, so the rule for wheelspin
// in slow corners takes PowerAngle Down and Clutches Up for the same end.
constexpr StepDirection Up = StepDirection::Up;

// Shared by the wheel rates, roll bars, bump and rebound. The word for Down comes first in each
// pair: planClinic puts the moved word in brackets after the new value, and unusable puts the
// limit word after "already at its", as in "Front roll bar already at its softest". A pair written
// the other way round would tell the user the opposite of the move made.
constexpr const char* Softer = "softer";
constexpr const char* Stiffer = "stiffer";
constexpr const char* Softest = "softest";
constexpr const char* Stiffest = "stiffest";

// clang-format off
constexpr std::array<SettingInfo, SettingCount> Settings{{
    {FrontWheelRates, "Front wheel rates", {4, 5}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"lbs/in", "N/cm"}},
    {RearWheelRates, "Rear wheel rates", {6, 7}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"lbs/in", "N/cm"}},
    {FrontRollBar, "Front roll bar", {26, -1}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"lbs/in", "N/cm"}},
    {RearRollBar, "Rear roll bar", {27, -1}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"lbs/in", "N/cm"}},
    {FrontWing, "Front wing", {33, -1}, -1, {"less", "more"}, {"lowest", "highest"}, {"deg", "deg"}},
    {RearWing, "Rear wing", {34, -1}, -1, {"less", "more"}, {"lowest", "highest"}, {"deg", "deg"}},
    {FrontBump, "Front bump", {8, 9}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"", ""}},
    {RearBump, "Rear bump", {10, 11}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"", ""}},
    {FrontRebound, "Front rebound", {12, 13}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"", ""}},
    {RearRebound, "Rear rebound", {14, 15}, -1, {Softer, Stiffer}, {Softest, Stiffest}, {"", ""}},
    {FrontRideHeight, "Front ride height", {28, -1}, -1, {"lower", "higher"}, {"lowest", "highest"}, {"in", "cm"}},
    {RearRideHeight, "Rear ride height", {29, -1}, -1, {"lower", "higher"}, {"lowest", "highest"}, {"in", "cm"}},
    {BrakeBias, "Front brake bias", {32, -1}, -1, {"rearward", "forward"}, {"furthest rearward", "furthest forward"}, {"%", "%"}},
    {PowerAngle, "Power angle", {50, -1}, 1, {"lower: more locking", "higher: less locking"}, {"lowest", "highest"}, {"deg", "deg"}},
    {CoastAngle, "Coast angle", {49, -1}, 2, {"lower: more locking", "higher: less locking"}, {"lowest", "highest"}, {"deg", "deg"}},
    {Clutches, "Clutches", {51, -1}, 3, {"fewer: less locking", "more: more locking"}, {"fewest", "most"}, {"", ""}},
    {RearTirePressures, "Rear tire pressures", {2, 3}, -1, {"lower", "higher"}, {"lowest", "highest"}, {"psi", "kPa"}},
}};

// Fills the places of a rule with fewer than four adjustments. planClinic passes over an
// adjustment whose step count at the complaint's severity is zero before it looks at the setting,
// so FrontWheelRates and Down stand here only because the fields need a value. All three counts
// must stay 0: {0, 0, 1} would turn every filler into a front wheel rate change at severity 3. The
// empty side effect keeps the pointer from being null, which a place left out of the braces would
// have.
constexpr Adjustment None{FrontWheelRates, Down, {0, 0, 0}, ""};

// phase, speed, symptom, then the adjustments: setting, direction, steps by severity, side effect.
constexpr ClinicRule Rules[] = {
    {Phase::Braking, Speed::Slow, Symptom::Instability, {{
        {BrakeBias, Up, {1, 2, 4}, "The fronts lock sooner"},
        {CoastAngle, Down, {1, 2, 3}, "More understeer on turn-in"},
        {RearRebound, Up, {1, 2, 3}, "The rear rides kerbs less well"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"}}}},
    {Phase::Braking, Speed::Fast, Symptom::Instability, {{
        {RearWing, Up, {1, 2, 3}, "More drag on the straights"},
        {BrakeBias, Up, {1, 2, 4}, "The fronts lock sooner"},
        {CoastAngle, Down, {1, 2, 3}, "More understeer on turn-in"},
        None}}},
    {Phase::Braking, Speed::Slow, Symptom::Bottoming, {{
        {FrontRideHeight, Up, {1, 2, 3}, "A higher centre of gravity"},
        {FrontBump, Up, {1, 2, 3}, "Harsher over kerbs"},
        {FrontWheelRates, Up, {1, 2, 4}, "Less front grip over bumps"},
        None}}},
    {Phase::Braking, Speed::Fast, Symptom::Bottoming, {{
        {FrontRideHeight, Up, {1, 2, 3}, "A higher centre of gravity"},
        {FrontWheelRates, Up, {1, 2, 4}, "Less front grip over bumps"},
        {FrontBump, Up, {1, 2, 3}, "Harsher over kerbs"},
        None}}},
    {Phase::Entry, Speed::Slow, Symptom::Understeer, {{
        {FrontRollBar, Down, {2, 4, 6}, "Slower response, more roll"},
        {RearRollBar, Up, {2, 4, 6}, "The rear lets go sooner on exit"},
        {FrontWheelRates, Down, {1, 2, 4}, "More dive under braking"},
        {CoastAngle, Up, {1, 2, 3}, "Less stable under braking"}}}},
    {Phase::Entry, Speed::Fast, Symptom::Understeer, {{
        {FrontWing, Up, {1, 2, 3}, "More drag on the straights"},
        {RearWing, Down, {1, 2, 3}, "Less rear grip in fast corners"},
        {FrontRollBar, Down, {2, 4, 6}, "Slower response, more roll"},
        {FrontWheelRates, Down, {1, 2, 4}, "More dive under braking"}}}},
    {Phase::Entry, Speed::Slow, Symptom::Oversteer, {{
        {CoastAngle, Down, {1, 2, 3}, "More understeer on turn-in"},
        {BrakeBias, Up, {1, 2, 4}, "The fronts lock sooner"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        {FrontRollBar, Up, {2, 4, 6}, "Less front grip in slow corners"}}}},
    {Phase::Entry, Speed::Fast, Symptom::Oversteer, {{
        {RearWing, Up, {1, 2, 3}, "More drag on the straights"},
        {FrontWing, Down, {1, 2, 3}, "Less front grip in fast corners"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"}}}},
    {Phase::Mid, Speed::Slow, Symptom::Understeer, {{
        {FrontRollBar, Down, {2, 4, 6}, "Slower response, more roll"},
        {RearRollBar, Up, {2, 4, 6}, "The rear lets go sooner on exit"},
        {FrontWheelRates, Down, {1, 2, 4}, "More dive under braking"},
        None}}},
    {Phase::Mid, Speed::Fast, Symptom::Understeer, {{
        {FrontWing, Up, {1, 2, 3}, "More drag on the straights"},
        {RearWing, Down, {1, 2, 3}, "Less rear grip in fast corners"},
        {FrontRollBar, Down, {2, 4, 6}, "Slower response, more roll"},
        {FrontRideHeight, Down, {1, 2, 3}, "Less travel before the nose bottoms"}}}},
    {Phase::Mid, Speed::Slow, Symptom::Oversteer, {{
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        {FrontRollBar, Up, {2, 4, 6}, "Less front grip in slow corners"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"},
        None}}},
    {Phase::Mid, Speed::Fast, Symptom::Oversteer, {{
        {RearWing, Up, {1, 2, 3}, "More drag on the straights"},
        {FrontWing, Down, {1, 2, 3}, "Less front grip in fast corners"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"}}}},
    {Phase::Mid, Speed::Slow, Symptom::Bottoming, {{
        {FrontRideHeight, Up, {1, 2, 3}, "A higher centre of gravity"},
        {RearRideHeight, Up, {1, 2, 3}, "A higher centre of gravity"},
        {FrontWheelRates, Up, {1, 2, 4}, "Less grip over bumps"},
        None}}},
    {Phase::Mid, Speed::Fast, Symptom::Bottoming, {{
        {FrontWheelRates, Up, {1, 2, 4}, "Less grip over bumps"},
        {RearWheelRates, Up, {1, 2, 4}, "Less traction over bumps"},
        {FrontRideHeight, Up, {1, 2, 3}, "A higher centre of gravity"},
        {RearRideHeight, Up, {1, 2, 3}, "A higher centre of gravity"}}}},
    {Phase::Exit, Speed::Slow, Symptom::Understeer, {{
        {PowerAngle, Up, {1, 2, 3}, "More inside wheelspin"},
        {FrontRollBar, Down, {2, 4, 6}, "Slower response, more roll"},
        {RearRollBar, Up, {2, 4, 6}, "Less traction out of slow corners"},
        None}}},
    {Phase::Exit, Speed::Fast, Symptom::Understeer, {{
        {FrontWing, Up, {1, 2, 3}, "More drag on the straights"},
        {PowerAngle, Up, {1, 2, 3}, "More inside wheelspin"},
        {FrontRollBar, Down, {2, 4, 6}, "Slower response, more roll"},
        None}}},
    {Phase::Exit, Speed::Slow, Symptom::Oversteer, {{
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"},
        {PowerAngle, Up, {1, 2, 3}, "More inside wheelspin"},
        None}}},
    {Phase::Exit, Speed::Fast, Symptom::Oversteer, {{
        {RearWing, Up, {1, 2, 3}, "More drag on the straights"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"},
        None}}},
    {Phase::Exit, Speed::Slow, Symptom::Wheelspin, {{
        {PowerAngle, Down, {1, 2, 3}, "More understeer on the power"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"},
        {Clutches, Up, {1, 1, 2}, "More understeer on the power"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"}}}},
    {Phase::Exit, Speed::Fast, Symptom::Wheelspin, {{
        {RearWing, Up, {1, 2, 3}, "More drag on the straights"},
        {PowerAngle, Down, {1, 2, 3}, "More understeer on the power"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"},
        None}}},
    {Phase::Exit, Speed::Slow, Symptom::Traction, {{
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        {PowerAngle, Down, {1, 2, 3}, "More understeer on the power"},
        {RearTirePressures, Down, {1, 2, 3}, "Slower response, the tires run hotter"}}}},
    {Phase::Exit, Speed::Fast, Symptom::Traction, {{
        {RearWing, Up, {1, 2, 3}, "More drag on the straights"},
        {RearWheelRates, Down, {1, 2, 4}, "More squat and pitch"},
        {RearRollBar, Down, {2, 4, 6}, "Lazier rotation mid-corner"},
        None}}},
};
// clang-format on

constexpr bool settingsInOrder()
{
    // Runs while compiling and compares each row's setting with its index. RearRollBar has the
    // value 3, so its row must be the fourth; with the two roll bar rows swapped the loop stops at
    // index 2. A row left out at the end is caught as well, because the empty place holds setting
    // 0 where 16 is expected. The loop reaches as far as SettingCount, so a new setting needs its
    // enumerator, a higher count and a row at the same position.
    for (size_t i = 0; i < Settings.size(); ++i)
        if (static_cast<size_t>(Settings[i].setting) != i)
            return false;
    return true;
}
// Stops the build when a row is out of place. Without it a swapped row would still compile, and a
// change to one setting would move the slots of another and be described with that one's name and
// unit.
static_assert(settingsInOrder(), "settingInfo looks a setting up by its position");

} // namespace

// The row of a setting, found without a search: BrakeBias has the value 12 and so gets the
// thirteenth row, with slot 32 and no second slot. The reference points into a constant table and
// stays valid for the whole run, so callers may keep it. There is no range check, so setting must
// be one of the enumerators; a number cast to Setting has to be checked before it comes here.
const SettingInfo& settingInfo(Setting setting)
{
    return Settings[static_cast<size_t>(setting)];
}

// The whole table as a view with its length, so a rule can be added without a count to raise.
// Pointers to its rules stay valid for the whole run, which lets a complaint hold its rule by
// pointer. Each combination of phase, speed and symptom may occur only once: findComplaint returns
// the first rule whose id matches, and a second one with the same three would never be reached.
std::span<const ClinicRule> clinicRules()
{
    return Rules;
}

} // namespace tw::engineer
