// The handling clinic's rules as data: the settings a change can touch, and one rule per complaint (a
// phase of the corner, slow or fast corners, a symptom) with its adjustments in order of preference.
// ClinicRules.cpp holds the table; HandlingClinic turns the rules into changes for one car.
#pragma once

#include "core/editing/StepRules.h"

#include <array>
#include <span>

namespace tw::engineer {

enum class Setting {
    FrontWheelRates,
    RearWheelRates,
    FrontRollBar,
    RearRollBar,
    FrontWing,
    RearWing,
    FrontBump,
    RearBump,
    FrontRebound,
    RearRebound,
    FrontRideHeight,
    RearRideHeight,
    BrakeBias,
    PowerAngle,
    CoastAngle,
    Clutches,
    RearTirePressures,
};
constexpr int SettingCount = 17;

struct SettingInfo
{
    Setting setting;
    const char* name;                 // "Front roll bar", as a sentence begins
    std::array<int, 2> slotPair;      // the slots it moves; -1 for none
    int drivetrainList;               // Combo1 index of a drivetrain list, or -1 for a stepped slot
    std::array<const char*, 2> moved; // what a step Down and Up makes it: "softer", "stiffer"
    std::array<const char*, 2> limit; // its limit Down and Up: "softest", "stiffest"
    std::array<const char*, 2> unit;  // English, metric; empty for none
};

enum class Phase { Braking, Entry, Mid, Exit };
enum class Speed { Slow, Fast };
enum class Symptom { Understeer, Oversteer, Bottoming, Wheelspin, Instability, Traction };

struct Adjustment
{
    Setting setting;
    editing::StepDirection direction;
    std::array<int, 3> steps; // by severity 1, 2, 3
    const char* sideEffect;
};

struct ClinicRule
{
    Phase phase;
    Speed speed;
    Symptom symptom;
    std::array<Adjustment, 4> adjustments; // in order of preference; unused ones have no steps
};

const SettingInfo& settingInfo(Setting setting);
std::span<const ClinicRule> clinicRules();

} // namespace tw::engineer
