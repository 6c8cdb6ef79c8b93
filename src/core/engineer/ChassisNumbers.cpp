/*
 * Works out a car's loads, ride frequencies, roll stiffness share and rake from its setup, and
 * goes the other way from a wanted frequency to a wheel rate. chassisNumbers calculates in pounds
 * and inches, then describe turns the results into figures in the user's units, which the line and
 * JSON writers only format. For the reverse path, wheelRateForFrequency reuses those loads,
 * nearestWheelRate fits the result to the values the setup row can take, and withWheelRate puts a
 * rate into a copy of the setup.
 */
#include "core/engineer/ChassisNumbers.h"

#include "core/catalogue/ChassisMass.h"
#include "core/catalogue/EngineTables.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/editing/DisplayTables.h"
#include "core/setup/SlotNames.h"

#include <QJsonObject>
#include <cmath>
#include <numbers>

namespace tw::engineer {
namespace {

using setupslots::Corner;

constexpr double GravityInPerS2 = 386.0886; // standard gravity in inches per second squared
constexpr int FrontRollBarSlot = 26;
constexpr int RearRollBarSlot = 27;
constexpr int FrontRideHeightSlot = 28;
constexpr int RearRideHeightSlot = 29;
constexpr double KgPerPound = 1.0 / catalogue::PoundsPerKilogram;
constexpr double CmPerInch = 2.54;

// Usual bands for the kind of car: no downforce, or the first wings of 1968-71.
struct Bands
{
    // Frequencies in Hz and rake in inches; describe converts the rake to the user's unit when it
    // prints the band.
    double frequencyLo, frequencyHi;
    double rakeLoIn, rakeHiIn;
};
constexpr Bands WithoutDownforce{1.5, 2.0, 0.0, 0.5};
constexpr Bands WithWings{2.0, 3.0, 0.25, 1.0};
// Flat-ride practice: the rear about 10 to 20 % above the front.
constexpr double RatioLo = 0.80;
// The ratio is front over rear, so a rear 10 to 20 % higher means 0.91 to 0.83; the band leaves
// some room on both sides.
constexpr double RatioHi = 0.95;
// Roll stiffness up to this many points ahead of the weight: a stable, mildly understeering car.
constexpr double RollShareLead = 0.10;

float current(const SetupContent& content, int slot)
{
    return slotRow(content.SetupData, slot).Current;
}

// The load is a weight in pounds, so multiplying by g in inches turns rate over load into 1/s^2.
// 200 lb/in under 600 lb gives sqrt(128.7) / (2 pi), about 1.81 Hz. A load or rate of zero or less
// gives 0 instead of a division by zero or the root of a negative number.
double frequencyOf(double wheelRateLbIn, double loadLb)
{
    return loadLb > 0.0 && wheelRateLbIn > 0.0
               ? std::sqrt(wheelRateLbIn * GravityInPerS2 / loadLb) / (2.0 * std::numbers::pi)
               : 0.0;
}

// Appends figures to a list it does not own and also refers to the caller's locale, so it must not
// outlive either. Unit index 0 means pounds and inches, any other index kilograms and centimetres.
class FigureWriter
{
public:
    FigureWriter(std::vector<Figure>& figures, const compare::ShowOptions& options)
        : m_figures(figures), m_locale(options.locale), m_metric(options.unitsIndex != 0)
    {
    }
    QString number(double value, int decimals) const { return m_locale.toString(value, 'f', decimals); }
    // The unit is written once, after the upper end, as in "1.5-2.0 Hz"; a percent sign follows
    // without a blank.
    QString band(double lo, double hi, int decimals, const QString& unit) const
    {
        return QStringLiteral("%1-%2%3").arg(number(lo, decimals), number(hi, decimals), unitSuffix(unit));
    }
    static QString unitSuffix(const QString& unit)
    {
        return unit.isEmpty() ? QString() : (unit == QLatin1String("%") ? unit : QLatin1Char(' ') + unit);
    }
    // The value must already be in the given unit. It is stored unrounded, and decimals affects
    // only the text.
    void add(const QString& name, double value, int decimals, const QString& unit, const QString& formula,
             const QString& usual = {})
    {
        m_figures.push_back({name, value, unit, number(value, decimals) + unitSuffix(unit), formula, usual});
    }
    bool metric() const { return m_metric; }
    QString massUnit() const { return m_metric ? QStringLiteral("kg") : QStringLiteral("lb"); }
    double mass(double lb) const { return m_metric ? lb * KgPerPound : lb; }
    QString lengthUnit() const { return m_metric ? QStringLiteral("cm") : QStringLiteral("in"); }
    double length(double in) const { return m_metric ? in * CmPerInch : in; }

private:
    std::vector<Figure>& m_figures;
    const QLocale& m_locale;
    bool m_metric;
};

double rearWeightFraction(const SetupContent& content)
{
    const int entry = catalogue::EngineEntry(content.ChassisIndex, content.FormulaIndex);
    return engine::chassisConstant(engine::RearWeightFraction, entry, content.ModIndex);
}

// Reads the numbers already in n, so they must all be set before the call. The order of the add
// calls is the order in which the figures are listed.
void describe(ChassisNumbers& n, const SetupContent& content, const compare::ShowOptions& options)
{
    FigureWriter w(n.figures, options);
    const Bands& bands = setupslots::modHasWingFields(content.ModIndex) ? WithWings : WithoutDownforce;
    const QString m = w.massUnit();
    w.add(QStringLiteral("Car mass"), w.mass(n.massLb), 0, m,
          QStringLiteral("The car with driver, oil and water and no fuel, from the catalogue"));
    w.add(QStringLiteral("Fuel load"), w.mass(n.fuelLb), 0, m,
          QStringLiteral("Fuel Level x %1 kg/l; the fuel sits at the car's centre of mass")
              .arg(catalogue::FuelDensityKgPerLitre));
    const QString frequencyBand = w.band(bands.frequencyLo, bands.frequencyHi, 1, QStringLiteral("Hz"));
    for (int c = 0; c < 4; ++c) {
        const QString corner = slotPositionName(c);
        // Corners run left front, right front, left rear, right rear, so those below LR are the
        // front ones.
        const bool front = c < Corner::LR;
        w.add(corner + QStringLiteral(" sprung load"), w.mass(n.cornerLoadLb[static_cast<size_t>(c)]), 0, m,
              QStringLiteral("(car mass + fuel load) x %1 weight share / 2")
                  .arg(front ? QStringLiteral("front") : QStringLiteral("rear")));
    }
    for (int c = 0; c < 4; ++c) {
        const QString corner = slotPositionName(c);
        w.add(corner + QStringLiteral(" ride frequency"), n.frequencyHz[static_cast<size_t>(c)], 2,
              QStringLiteral("Hz"),
              QStringLiteral("f = sqrt(k x g / W) / (2 pi): k the %1 wheel rate in lbs/in, W the %1 sprung "
                             "load in lb, g = 386.09 in/s^2")
                  .arg(corner),
              frequencyBand);
    }
    w.add(QStringLiteral("Front/rear frequency ratio"), n.frequencyRatio, 2, QString(),
          QStringLiteral("Mean front ride frequency / mean rear ride frequency; flat-ride practice puts the "
                         "rear 10-20 % above the front"),
          w.band(RatioLo, RatioHi, 2, QString()));
    // Also the lower end of the usual roll stiffness band, which therefore moves with the car: a
    // front share of 48 % gives 48.0-58.0%.
    const double frontPercent = 100.0 * n.frontWeightShare;
    w.add(QStringLiteral("Front weight share"), frontPercent, 1, QStringLiteral("%"),
          QStringLiteral("1 - the car's rear weight fraction; fuel adds in the same split"));
    w.add(QStringLiteral("Front roll stiffness share"), 100.0 * n.frontRollShare, 1, QStringLiteral("%"),
          QStringLiteral("Front / (front + rear), each axle (left + right wheel rate) / 2 + roll bar stiffness; "
                         "the tracks taken as equal"),
          w.band(frontPercent, frontPercent + 100.0 * RollShareLead, 1, QStringLiteral("%")));
    w.add(QStringLiteral("Rake"), w.length(n.rakeIn), 2, w.lengthUnit(),
          QStringLiteral("Rear static ride height - front static ride height"),
          w.band(w.length(bands.rakeLoIn), w.length(bands.rakeHiIn), 2, w.lengthUnit()));
}

} // namespace

ChassisNumbers chassisNumbers(const SetupContent& content, const compare::ShowOptions& options)
{
    ChassisNumbers n;
    n.massLb = catalogue::carMassLb(content.ModIndex, content.ChassisIndex);
    // The fuel level is taken as gallons here, whatever units are displayed.
    n.fuelLb = current(content, 30) * catalogue::FuelDensityLbPerGallon;
    const double rear = rearWeightFraction(content);
    n.frontWeightShare = 1.0 - rear;
    const double total = n.massLb + n.fuelLb;
    for (int c = 0; c < 4; ++c) {
        const double share = c < Corner::LR ? n.frontWeightShare : rear;
        const auto i = static_cast<size_t>(c);
        // Left and right carry the same load. With 1400 lb in all and a rear fraction of 0.55,
        // each rear corner gets 385 lb and each front corner 315 lb.
        n.cornerLoadLb[i] = total * share / 2.0;
        n.frequencyHz[i] =
            frequencyOf(current(content, setupslots::cornerSlot(setupslots::WheelRate, Corner(c))), n.cornerLoadLb[i]);
    }
    const double frontHz = (n.frequencyHz[0] + n.frequencyHz[1]) / 2.0;
    const double rearHz = (n.frequencyHz[2] + n.frequencyHz[3]) / 2.0;
    // Without a rear frequency there is no ratio, and 0 stands for that.
    n.frequencyRatio = rearHz > 0.0 ? frontHz / rearHz : 0.0;
    // The mean of the axle's two wheel rates plus its roll bar: 200 and 200 with a bar of 100 make
    // 300, and against 200 at the rear the front share is 0.6.
    const double frontRoll = (current(content, 4) + current(content, 5)) / 2.0 + current(content, FrontRollBarSlot);
    const double rearRoll = (current(content, 6) + current(content, 7)) / 2.0 + current(content, RearRollBarSlot);
    n.frontRollShare = frontRoll + rearRoll > 0.0 ? frontRoll / (frontRoll + rearRoll) : 0.0;
    // Positive when the rear stands higher.
    n.rakeIn = double(current(content, RearRideHeightSlot)) - double(current(content, FrontRideHeightSlot));
    describe(n, content, options);
    return n;
}

QStringList chassisNumbersLines(const ChassisNumbers& numbers)
{
    QStringList lines;
    // Name, text and band go in with one arg call, so a percent sign inside one of them is not
    // taken for a placeholder.
    for (const Figure& f : numbers.figures)
        lines << (f.usual.isEmpty() ? QStringLiteral("%1: %2").arg(f.name, f.text)
                                    : QStringLiteral("%1: %2 (usual %3)").arg(f.name, f.text, f.usual));
    return lines;
}

QJsonArray chassisNumbersJson(const ChassisNumbers& numbers)
{
    QJsonArray array;
    // The usual key is written even when it is empty, so each object has the same six keys.
    for (const Figure& f : numbers.figures)
        array.append(QJsonObject{{QStringLiteral("name"), f.name},
                                 {QStringLiteral("value"), f.number},
                                 {QStringLiteral("unit"), f.unit},
                                 {QStringLiteral("text"), f.text},
                                 {QStringLiteral("formula"), f.formula},
                                 {QStringLiteral("usual"), f.usual}});
    return array;
}

// Relies on the right corner following the left one of its axle in Corner.
int wheelRateSlot(Axle axle, bool right)
{
    const Corner left = axle == Axle::Front ? Corner::LF : Corner::LR;
    return setupslots::cornerSlot(setupslots::WheelRate, Corner(left + (right ? 1 : 0)));
}

// The inverse of frequencyOf, k = W x (2 pi f)^2 / g: 600 lb at 1.8 Hz needs about 199 lb/in.
// Default options are enough because only the loads are used, and these are in pounds in any unit
// setting.
double wheelRateForFrequency(const SetupContent& content, Axle axle, double hz)
{
    const ChassisNumbers n = chassisNumbers(content, {});
    const size_t left = axle == Axle::Front ? 0 : 2;
    const double load = (n.cornerLoadLb[left] + n.cornerLoadLb[left + 1]) / 2.0;
    const double omega = 2.0 * std::numbers::pi * hz;
    return load * omega * omega / GravityInPerS2;
}

float nearestWheelRate(const SetupContent& content, Axle axle, double hz, bool fine)
{
    // The left wheel's row supplies the limits and steps for the whole axle.
    const SetupDataRow& row = slotRow(content.SetupData, wheelRateSlot(axle, false));
    const double step = fine ? row.FineStep : row.Step;
    const double wanted = wheelRateForFrequency(content, axle, hz);
    // Counts the whole steps between the limits; the small addition keeps a quotient such as
    // 6.9999999 from losing a step. The chosen step must not be zero.
    const double lastStep = std::floor((double(row.Maximum) - row.Minimum) / step + 1e-6);
    // Steps are counted from Minimum, so the result can stop short of Maximum: with 100 to 250 in
    // steps of 20, a wanted 260 gives 7 steps and 240.
    const double steps = std::clamp(std::round((wanted - row.Minimum) / step), 0.0, lastStep);
    return row.Minimum + static_cast<float>(steps * step);
}

// The caller's setup stays as it was. Unless the setup is asymmetric, the wheel on the other side
// gets the same rate, which keeps the pair equal. The rate is stored as given, without a check
// against the row's limits.
SetupContent withWheelRate(const SetupContent& content, int slot, float rate)
{
    SetupContent changed = content;
    slotRow(changed.SetupData, slot).Current = rate;
    if (!content.AsymmetricChecked)
        slotRow(changed.SetupData, setupslots::twinSlot(slot)).Current = rate;
    return changed;
}

} // namespace tw::engineer
