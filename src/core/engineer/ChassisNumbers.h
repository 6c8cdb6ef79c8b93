// The chassis numbers behind a setup: each corner's sprung load from the car's mass, its rear weight share
// and the fuel aboard; each corner's ride frequency from its wheel rate; the front/rear frequency ratio;
// the front share of roll stiffness against the front share of weight; and the rake of the static ride
// heights. Each figure carries the formula it came from and the band usual for the kind of car, as a
// plain reference. The target mode turns a ride frequency back into the nearest wheel rate the slot
// allows. The numbers window and `tunewright-cli numbers` print these figures.
#pragma once

#include "core/compare/ShownValues.h"
#include "core/document/SetupDocument.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace tw::engineer {

enum class Axle { Front, Rear };

struct Figure
{
    QString name; // "LF ride frequency"
    double number = 0.0;
    QString unit;    // "Hz", "lb", "%", ... empty for a ratio
    QString text;    // the number with its unit, as shown
    QString formula; // how it was computed
    QString usual;   // the band usual for the kind of car; empty where there is none
};

struct ChassisNumbers
{
    double massLb = 0.0; // with driver, no fuel
    double fuelLb = 0.0;
    std::array<double, 4> cornerLoadLb{}; // LF, RF, LR, RR
    std::array<double, 4> frequencyHz{};
    double frequencyRatio = 0.0; // front over rear, axle averages
    double frontWeightShare = 0.0;
    double frontRollShare = 0.0; // of springs and roll bars
    double rakeIn = 0.0;         // rear ride height less front
    std::vector<Figure> figures; // the above as shown, in this order
};

// The numbers of content's car; RangeError when its mod or chassis is outside the catalogue.
ChassisNumbers chassisNumbers(const SetupContent& content, const compare::ShowOptions& options);

// "LF ride frequency: 3.27 Hz (usual 1.5-2.0 Hz)", one line per figure.
QStringList chassisNumbersLines(const ChassisNumbers& numbers);
// One object per figure: name, value, unit, text, formula, usual.
QJsonArray chassisNumbersJson(const ChassisNumbers& numbers);

// The wheel rate (lbs/in) that gives the axle's corners a ride frequency of hz, before any grid.
double wheelRateForFrequency(const SetupContent& content, Axle axle, double hz);
// The nearest wheel rate to that on the grid of the axle's left wheel-rate slot (Minimum plus whole
// steps: FineStep while fine is set, else Step), within its Minimum and Maximum.
float nearestWheelRate(const SetupContent& content, Axle axle, double hz, bool fine);

// The wheel-rate slot of an axle's left or right corner.
int wheelRateSlot(Axle axle, bool right);
// content with rate on slot, and on its twin unless the document lets sides differ.
SetupContent withWheelRate(const SetupContent& content, int slot, float rate);

} // namespace tw::engineer
