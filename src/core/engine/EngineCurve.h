// The engine curve of the selected car: horsepower and torque at 200 rpm steps from 0 to 14000 rpm,
// computed from the engine tables. Both charts draw from it.
#pragma once

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/EngineTables.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tw::engine {

constexpr int EngineCurveRows = 71;
enum EngineCurveColumn : int { CurveRpm = 0, CurveHorsepower = 1, CurveTorque = 2 };
// [row][column]: column 0 rpm (200 x row), 1 horsepower, 2 torque in lb-ft.
using EngineCurve = std::array<std::array<float, 3>, EngineCurveRows>;

enum class EngineModel { None, Cubic, Points };
// The model a mod's engine uses in a formula; None when neither applies.
EngineModel engineModel(int16_t mod, int16_t formula);

// Any arithmetic or table fault while computing the curve: the indices came from a damaged settings
// file. The window shows its text with its icon and ends the program.
class EngineCurveError : public catalogue::ProgramMessageError
{
public:
    EngineCurveError() : ProgramMessageError(catalogue::messages::CorruptedSettings, MessageIcon::Critical) {}
};

// One engine's BMEP model, looked up once: the cubic's coefficients or the 18 points.
struct ResolvedEngine
{
    EngineModel model = EngineModel::None;
    float displacement = 0.0f;
    std::array<float, 4> cubic{}; // BmepC0..BmepC3
    std::array<float, BmepPointCount> pointRpm{};
    std::array<float, BmepPointCount> pointBmep{};
};
// nullopt when no model applies; EngineCurveError for an entry outside the tables.
std::optional<ResolvedEngine> resolveEngine(const EngineTables& tables, int16_t mod, int16_t formula, int16_t chassis);

struct EngineValues
{
    float bmep;
    float horsepower;
    float torque;
};
// The engine at one rpm; EngineCurveError on overflow or division by zero.
EngineValues evaluateEngine(const ResolvedEngine& engine, int16_t rpm);

// Fills all rows of curve, or leaves it unchanged and returns false when no model applies.
// Throws EngineCurveError (curve unchanged) on any fault.
bool ComputeEngineCurve(const EngineTables& tables, int16_t mod, int16_t formula, int16_t chassis, EngineCurve& curve);
inline bool ComputeEngineCurve(int16_t mod, int16_t formula, int16_t chassis, EngineCurve& curve)
{
    return ComputeEngineCurve(engineTables(), mod, formula, chassis, curve);
}

} // namespace tw::engine
