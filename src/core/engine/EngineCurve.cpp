/*
 * Computes horsepower and torque from a BMEP model that is either one cubic in rpm or a piecewise
 * cubic through 18 points. The mod and formula choose the model, resolveEngine copies that
 * engine's data out of the tables, and evaluateEngine then works from the copy alone.
 * ComputeEngineCurve does the lookup once and evaluates every row from it. Having no model is an
 * ordinary result, while a failed lookup or a non-finite number becomes EngineCurveError.
 */
#include "core/engine/EngineCurve.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Errors.h"

#include <cmath>

namespace tw::engine {

namespace {

// C++ does not trap overflow or division by zero; a value that is not finite is that fault.
float checked(float value)
{
    // Catches infinity and NaN alike, so both x / 0 and 0 / 0 end here instead of spreading into
    // the curve.
    if (!std::isfinite(value))
        throw EngineCurveError();
    return value;
}

EngineValues evaluateCubic(const ResolvedEngine& engine, int16_t rpm)
{
    const auto& [c0, c1, c2, c3] = engine.cubic;
    const float linear = c1 * rpm; // single precision, unlike the powers
    const float bmep =
        checked(static_cast<float>(c3 * std::pow(double(rpm), 3) + c2 * std::pow(double(rpm), 2) + linear + c0));
    const float horsepower = checked(static_cast<float>(engine.displacement / 61.023 * rpm * bmep / 13000));
    // Torque is derived from horsepower here. Row 0 of the curve has rpm 0, where the division
    // would be 0 / 0 and checked would throw, so torque is set to 0 instead.
    const float torque = rpm > 0 ? checked(static_cast<float>(horsepower * 5252.0 / rpm)) : 0.0f;
    return {bmep, horsepower, torque};
}

// One cubic a0 + a1 t + a2 t^2 + a3 t^3, where t runs from 0 at the segment's first point to 1 at
// its second. Slopes are therefore scaled by the segment's width in rpm.
struct Segment
{
    float t, a0, a1, a2, a3;
};

// The piecewise cubic through the 18 points, segment by segment as the engine data was tuned to it.
Segment pointSegment(const std::array<float, BmepPointCount>& R, const std::array<float, BmepPointCount>& V, int rpm)
{
    Segment s{};
    // Also takes any rpm below the first point, where t is negative and the cubic is extrapolated.
    if (rpm < R[1]) {
        s.t = checked((rpm - R[0]) / (R[1] - R[0]));
        const float m = checked((V[2] - V[0]) * (R[1] - R[0]) / (R[2] - R[0]));
        s.a0 = V[0];
        s.a2 = 0.0f;
        s.a1 = checked(3.0f * V[1] - 3.0f * V[0] - m / 2.0f);
        // a3 takes up the remainder so that t = 1 gives exactly V[1], up to rounding.
        s.a3 = checked(V[1] - s.a1 - s.a0);
    } else if (rpm >= R[16]) {
        s.t = checked((rpm - R[16]) / (R[17] - R[16]));
        s.a0 = V[16];
        s.a1 = checked((V[17] - V[15]) * (R[17] - R[16]) / (R[17] - R[15]));
        // This choice, with a2 below, makes the curve reach V[17] at t = 1 with zero curvature
        // there. Beyond the last point t exceeds 1 and the same cubic carries on.
        s.a3 = checked((s.a0 + s.a1 - V[17]) / 2.0f);
        s.a2 = checked(V[17] - s.a3 - s.a1 - s.a0);
    } else {
        size_t i = 1;
        // Stops at the segment with R[i] <= rpm < R[i + 1]. Since i never exceeds 15, the reads at
        // i + 2 stay within the 18 points. For points at 2800 and 3200, an rpm of 3000 gives h =
        // 400 and t = 0.5.
        while (i < 15 && !(rpm < R[i + 1]))
            ++i;
        const float h = checked(R[i + 1] - R[i]);
        s.t = checked((rpm - R[i]) / h);
        s.a0 = V[i];
        // The slope uses V(i+1) - V(i), not V(i+1) - V(i-1): the built-in data is shaped for this.
        s.a1 = checked((V[i + 1] - V[i]) * h / (R[i + 1] - R[i - 1]));
        const float m = checked((V[i + 2] - V[i]) * h / (R[i + 2] - R[i]));
        // a2 and a3 are solved together so that at t = 1 the value is V[i + 1] and the slope is m.
        // Changing one alone breaks both.
        s.a2 = checked(3.0f * V[i + 1] - 2.0f * s.a1 - 3.0f * s.a0 - m);
        s.a3 = checked(V[i + 1] - s.a2 - s.a1 - s.a0);
    }
    return s;
}

EngineValues evaluatePoints(const ResolvedEngine& engine, int16_t rpm)
{
    const Segment s = pointSegment(engine.pointRpm, engine.pointBmep, rpm);
    const float bmep = checked(((s.a3 * s.t + s.a2) * s.t + s.a1) * s.t + s.a0);
    // Torque comes first here and horsepower follows from it, the reverse of the cubic model, so
    // rpm 0 needs no special case. A BMEP of 150 and a displacement of 180 give a torque of about
    // 179, and about 170 horsepower at 5000 rpm.
    const float torque = checked(static_cast<float>(bmep / 48.0f / 3.1416 * engine.displacement));
    const float torqueRpm = checked(torque * rpm);
    const float horsepower = checked(static_cast<float>(torqueRpm / 16500.0 * 3.1416));
    return {bmep, horsepower, torque};
}

ResolvedEngine lookUp(const EngineTables& tables, EngineModel model, int16_t mod, int entry)
{
    const ChassisConstantsTable& constants = tables.ChassisConstants;
    ResolvedEngine engine;
    engine.model = model;
    engine.displacement = constants.at(Displacement, entry, mod);
    if (model == EngineModel::Cubic) {
        // q is both the table column and the index into cubic, so BmepC0..BmepC3 must remain 0..3.
        for (int q = BmepC0; q <= BmepC3; ++q)
            engine.cubic[static_cast<size_t>(q)] = constants.at(q, entry, mod);
        return engine;
    }
    const std::optional<BmepPointsTable>& points = tables.BmepPoints.at(static_cast<size_t>(mod));
    if (!points)
        throw RangeError("mod has no engine points");
    for (int i = 0; i < BmepPointCount; ++i) {
        engine.pointRpm[static_cast<size_t>(i)] = points->rpm(i, entry);
        engine.pointBmep[static_cast<size_t>(i)] = points->bmep(i, entry);
    }
    return engine;
}

} // namespace

EngineModel engineModel(int16_t mod, int16_t formula)
{
    switch (mod) {
    case 0:
    case 1:
    case 3:
    case 5:
        return EngineModel::Cubic;
    case 4:
    case 10:
        // Only these two mods depend on the formula: 0 uses points, 1 and 2 the cubic, and any
        // other value has no model.
        if (formula == 0)
            return EngineModel::Points;
        return (formula == 1 || formula == 2) ? EngineModel::Cubic : EngineModel::None;
    case 2:
    case 6:
    case 7:
    case 8:
    case 9:
        return EngineModel::Points;
    default:
        return EngineModel::None;
    }
}

std::optional<ResolvedEngine> resolveEngine(const EngineTables& tables, int16_t mod, int16_t formula, int16_t chassis)
{
    const EngineModel model = engineModel(mod, formula);
    // Tested before the lookup, so mods outside 0..10 never reach the tables.
    if (model == EngineModel::None)
        return std::nullopt;
    try {
        return lookUp(tables, model, mod, catalogue::EngineEntry(chassis, formula));
    } catch (const RangeError&) {
        // Callers see one error type for a bad index and for failed arithmetic.
        throw EngineCurveError();
    }
}

EngineValues evaluateEngine(const ResolvedEngine& engine, int16_t rpm)
{
    return engine.model == EngineModel::Cubic ? evaluateCubic(engine, rpm) : evaluatePoints(engine, rpm);
}

bool ComputeEngineCurve(const EngineTables& tables, int16_t mod, int16_t formula, int16_t chassis, EngineCurve& curve)
{
    const std::optional<ResolvedEngine> engine = resolveEngine(tables, mod, formula, chassis);
    if (!engine)
        return false;
    // Rows are collected in a local array and copied over only when all have succeeded, so an
    // exception midway leaves the caller's curve intact.
    EngineCurve computed;
    for (int r = 0; r < EngineCurveRows; ++r) {
        // The last row, 70, gives 14000, which fits in int16_t.
        const int16_t rpm = static_cast<int16_t>(200 * r);
        const EngineValues values = evaluateEngine(*engine, rpm);
        computed[static_cast<size_t>(r)] = {float(rpm), values.horsepower, values.torque};
    }
    curve = computed;
    return true;
}

} // namespace tw::engine
