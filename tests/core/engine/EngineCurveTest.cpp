/*
 * Checks the engine tables, the choice of model for a mod and formula, and the power and torque
 * worked out from them. resolveEngine picks the table entry and model, and evaluateEngine gives
 * the figures at one rpm, while ComputeEngineCurve fills a whole curve with rows 200 rpm apart;
 * the tests use both routes and hold them to the same figures. The cubic model works from
 * polynomial constants, the points model from a list of rpm and BMEP pairs. Other tests cover
 * settings without a model, which leave the curve as it was, and faulty settings, which throw.
 */
#include "core/engine/EngineCurve.h"
#include "common/TestRegistry.h"
#include "core/platform/Errors.h"

#include <QTest>

#include <cmath>

using namespace tw::engine;

namespace {

// For settings known to have a model: a false result ends the whole test run through qFatal, while
// an exception from ComputeEngineCurve passes on to the test.
EngineCurve curveOf(int16_t mod, int16_t formula, int16_t chassis)
{
    EngineCurve curve{};
    if (!ComputeEngineCurve(mod, formula, chassis, curve))
        qFatal("no engine model");
    return curve;
}

// The resolved engine is dereferenced without a check, so the mod and formula must have a model.
EngineValues valuesAt(int16_t mod, int16_t formula, int16_t chassis, int16_t rpm)
{
    return evaluateEngine(*resolveEngine(engineTables(), mod, formula, chassis), rpm);
}

// Chassis positions per ModIndex; entries 20 and 21 exist in every mod.
constexpr std::array<int, ModCount> ChassisCounts = {7, 7, 16, 7, 9, 15, 12, 8, 10, 9, 10};

// Bounds for the highest horsepower and torque of an engine's curve, both ends included. EraRanges
// is indexed by mod, so its order must follow the mod numbers.
struct EraRange
{
    float minHorsepower, maxHorsepower, minTorque, maxTorque;
};
// Peak power and torque that cars and formula engines of each mod's era could have.
constexpr std::array<EraRange, ModCount> EraRanges = {{
    {130, 450, 140, 280}, // 1967: 3-litre formula one, 2.5 and 2-litre lower formulas
    {100, 240, 70, 130},  // 1965: 1.5-litre formula one
    {180, 420, 120, 260}, // 1966: first 3-litre year, 2-litre stopgaps
    {160, 440, 110, 270}, // 1969
    {200, 560, 150, 500}, // GT: sports prototypes
    {160, 440, 110, 270}, // 1969EX
    {120, 230, 85, 160},  // 1967F2: 1.6-litre formula two
    {340, 800, 300, 680}, // 1971CA: CanAm big blocks
    {230, 530, 200, 500}, // 1966CA
    {120, 300, 110, 230}, // 1955: 2.5-litre formula one
    {200, 560, 150, 500}, // SCX
}};

} // namespace

class EngineCurveTest : public QObject
{
    Q_OBJECT
private slots:
    void tablesUseTheFlatIndexOrder()
    {
        const EngineTables& tables = engineTables();
        const auto& flat = tables.ChassisConstants.values();
        // 1936 = 11 mods * 22 entries * 8 constants. The mod varies fastest, then the entry, then
        // the constant, so a value sits at mod + 11 * entry + 242 * constant, where 242 = 11 * 22.
        QCOMPARE(flat.size(), size_t(1936));
        QCOMPARE(flat[0 + 11 * 0 + 242 * MaxRpm], 8700.0f);      // 1967 entry 0
        QCOMPARE(flat[4 + 11 * 1 + 242 * Displacement], 427.0f); // GT entry 1
        QCOMPARE(flat[9 + 11 * 21 + 242 * GearCount], 4.0f);     // 1955 entry 21
        QCOMPARE(flat[5 + 11 * 12 + 242 * RearWeightFraction], 0.6f);
        QCOMPARE(flat[0 + 11 * 5 + 242 * BmepC3], -4.763e-10f);
        // Unused entries hold zeros, which is how an absent chassis can be told from a listed one.
        QCOMPARE(flat[0 + 11 * 7 + 242 * MaxRpm], 0.0f); // 1967 has no chassis 7
        QCOMPARE(flat[4 + 11 * 20 + 242 * BmepC0] != 0.0f, true);

        const auto& points1966 = tables.BmepPoints[2]->values();
        // 792 = 22 entries * 18 points * 2. The index is entry + 22 * point, plus 396 for the BMEP
        // half, so entry 0 has 178.5 psi at 7500 rpm in its point 12.
        QCOMPARE(points1966.size(), size_t(792));
        QCOMPARE(points1966[0 + 22 * 12 + 396 * 0], 7500.0f);
        QCOMPARE(points1966[0 + 22 * 12 + 396 * 1], 178.5f);
        QCOMPARE(tables.BmepPoints[4]->bmep(10, 0), 166.2f);
        for (int mod = 0; mod < ModCount; ++mod) {
            // These seven mods have point tables; the other four work from cubic constants alone.
            const bool pointMod = mod == 2 || mod == 4 || (mod >= 6 && mod <= 10);
            QCOMPARE(tables.BmepPoints[static_cast<size_t>(mod)].has_value(), pointMod);
        }
        // Entry 22 is one past the last. Flat, it would be 242 * (MaxRpm + 1), no longer a value
        // of the MaxRpm block, so each index has to be checked by itself.
        QVERIFY_THROWS_EXCEPTION(tw::RangeError, tables.ChassisConstants.at(MaxRpm, 22, 0));
    }

    void modelFollowsModAndFormula_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("model");
        // The models are passed as ints, so the enum needs no meta-type of its own for the test
        // rows.
        const int none = int(EngineModel::None), cubic = int(EngineModel::Cubic), points = int(EngineModel::Points);
        QTest::newRow("1967 F3") << 0 << 2 << cubic;
        QTest::newRow("1969EX F1") << 5 << 0 << cubic;
        QTest::newRow("GT P") << 4 << 0 << points;
        // In GT and SCX the formula decides: formula 0 uses points, 1 and 2 use the cubic. In 1966
        // and 1955 the higher formulas stay with points.
        QTest::newRow("GT AT") << 4 << 1 << cubic;
        QTest::newRow("SCX BT") << 10 << 2 << cubic;
        QTest::newRow("SCX formula 3") << 10 << 3 << none;
        QTest::newRow("GT formula -1") << 4 << -1 << none;
        QTest::newRow("1966 F2") << 2 << 1 << points;
        QTest::newRow("1955 F3") << 9 << 2 << points;
        // Mods run from 0 to 10, so 11 has no model and is answered with None, not with an error.
        QTest::newRow("mod 11") << 11 << 0 << none;
    }
    void modelFollowsModAndFormula()
    {
        QFETCH(int, mod);
        QFETCH(int, formula);
        QFETCH(int, model);
        QCOMPARE(int(engineModel(int16_t(mod), int16_t(formula))), model);
    }

    void givenEnginesGiveTheirFigures()
    {
        // 1967 Lotus 49 at 9000 rpm: BMEP about 195.1 psi.
        const EngineValues lotus = valuesAt(0, 0, 5, 9000);
        QVERIFY(std::abs(lotus.bmep - 195.1f) < 0.1f);
        QVERIFY(std::abs(lotus.horsepower - 405.0f) < 1.0f);
        QVERIFY(std::abs(lotus.torque - 236.0f) < 0.5f);
        // Row 45 is 45 * 200 = 9000 rpm. The curve must hold the very figure that the single
        // evaluation gives.
        QCOMPARE(curveOf(0, 0, 5)[45][CurveHorsepower], lotus.horsepower);

        // 1966 Brabham at 6500 rpm, exactly on its point of 190 psi.
        const EngineValues brabham = valuesAt(2, 0, 0, 6500);
        QVERIFY(std::abs(brabham.bmep - 190.0f) < 1e-4f);
        // Torque is BMEP * displacement / (48 * pi), with 48 * 3.1416 = 150.7968: 190 * 182.8 /
        // 150.7968 is about 230.3 lb-ft. At 6500 rpm that makes about 285 horsepower, by torque *
        // rpm / 5252.
        QVERIFY(std::abs(brabham.torque - 190.0f * 182.8f / 150.7968f) < 0.01f);
        QVERIFY(std::abs(brabham.torque - 230.3f) < 0.05f);
        QVERIFY(std::abs(brabham.horsepower - 285.0f) < 0.5f);
    }

    void rowZeroOfBothModels()
    {
        const EngineCurve cubic = curveOf(0, 0, 5);
        QCOMPARE(cubic[0][CurveRpm], 0.0f);
        QCOMPARE(cubic[0][CurveHorsepower], 0.0f);
        QCOMPARE(cubic[0][CurveTorque], 0.0f);

        const EngineCurve points = curveOf(2, 0, 0);
        QCOMPARE(points[0][CurveHorsepower], 0.0f);
        // At 0 rpm the points model still has a BMEP, here 120 psi, so torque is about 145.5 while
        // power is 0. The cubic model's row 0 is zero throughout.
        QVERIFY(std::abs(points[0][CurveTorque] - 120.0f * 182.8f / (48 * 3.1416f)) < 0.01f);
        // Row 70 is 70 * 200 = 14000 rpm.
        QCOMPARE(points[70][CurveRpm], 14000.0f);
    }

    void extrapolatesTheLastSegmentPastTheLastPoint()
    {
        // 1966 entry 0 ends at 9000 rpm; its last segment runs from 8700 (125 psi) over 9000 (95 psi):
        // a0 125, a1 -27, a3 1.5, a2 -4.5, and 9200 rpm lies at t = 5/3.
        const float t = 500.0f / 300.0f;
        const float bmep = ((1.5f * t - 4.5f) * t - 27.0f) * t + 125.0f;
        const EngineCurve curve = curveOf(2, 0, 0);
        QVERIFY(std::abs(curve[46][CurveTorque] - bmep * 182.8f / 150.7968f) < 0.05f);
        QVERIFY(curve[46][CurveTorque] < curve[45][CurveTorque]);
    }

    void entriesWhoseLastPointIsTheOriginStayFinite()
    {
        for (int16_t chassis : {1, 20, 21}) {
            // Entries 20 and 21 are reached through formulas 1 and 2; entry 1 is an ordinary
            // chassis of formula 0.
            const int16_t formula = chassis == 20 ? 1 : chassis == 21 ? 2 : 0;
            const ResolvedEngine engine = *resolveEngine(engineTables(), 9, formula, chassis);
            QCOMPARE(engine.pointRpm[17], 0.0f);
            QCOMPARE(engine.pointBmep[17], 0.0f);
            // At R16 itself t is 0 and the curve gives that point's value.
            const EngineValues atR16 = evaluateEngine(engine, int16_t(engine.pointRpm[16]));
            QVERIFY(std::abs(atR16.bmep - engine.pointBmep[16]) < 1e-3f);
            // The curve runs on to 14000 rpm, well into the stretch governed by the zero last
            // point, where a bad division would show as infinity or NaN.
            const EngineCurve curve = curveOf(9, formula, chassis);
            for (const auto& row : curve)
                QVERIFY(std::isfinite(row[CurveHorsepower]) && std::isfinite(row[CurveTorque]));
        }
    }

    void secondAndThirdFormulasUseEntries20And21()
    {
        // 1966 uses its point entries, GT and SCX their cubic ones.
        QCOMPARE(curveOf(2, 1, 5), curveOf(2, 0, 20));
        QCOMPARE(curveOf(2, 2, 15), curveOf(2, 0, 21));
        const ResolvedEngine gt = *resolveEngine(engineTables(), 4, 1, 8);
        QCOMPARE(gt.model, EngineModel::Cubic);
        // The chassis passed was 8, so this displacement and the constant below show that entry 20
        // was read instead.
        QCOMPARE(gt.displacement, 145.0f);
        QCOMPARE(gt.cubic[0], engineTables().ChassisConstants.at(BmepC0, 20, 4));
        QCOMPARE(resolveEngine(engineTables(), 10, 2, 0)->displacement, 121.0f);
    }

    void noModelLeavesTheCurveAlone()
    {
        // Starting from a filled curve makes a change visible; an empty one could be cleared
        // without the test noticing.
        EngineCurve curve = curveOf(0, 0, 5);
        const EngineCurve before = curve;
        QVERIFY(!ComputeEngineCurve(4, 3, 0, curve));
        QCOMPARE(curve, before);
    }

    void faultsBecomeTheSettingsMessage_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("chassis");
        // Entries run from 0 to 21, so 22 is the first number out of range.
        QTest::newRow("chassis beyond the table") << 0 << 0 << 22;
        QTest::newRow("negative chassis") << 2 << 0 << -1;
        // Mod 6 lists 12 chassis, so entry 15 is unused and its points are zeros. The segment
        // width is then 0, and the division must end in the same error as a bad index.
        QTest::newRow("point entry without points: division by zero") << 6 << 0 << 15;
    }
    void faultsBecomeTheSettingsMessage()
    {
        QFETCH(int, mod);
        QFETCH(int, formula);
        QFETCH(int, chassis);
        EngineCurve curve = curveOf(0, 0, 5);
        const EngineCurve before = curve;
        QVERIFY_THROWS_EXCEPTION(EngineCurveError,
                                 ComputeEngineCurve(int16_t(mod), int16_t(formula), int16_t(chassis), curve));
        // The error must leave the caller's curve as it was, with no rows already overwritten.
        QCOMPARE(curve, before);
        QCOMPARE(EngineCurveError().message().text,
                 QString("Your saved Tunewright Program Settings.ini file is probably "
                         "corrupted.  Please delete the file and restart Tunewright."));
        QCOMPARE(EngineCurveError().message().icon, tw::MessageIcon::Critical);
    }

    void everyEngineHasAPlausibleCurve()
    {
        const ChassisConstantsTable& constants = engineTables().ChassisConstants;
        for (int16_t mod = 0; mod < ModCount; ++mod) {
            int present = 0;
            for (int16_t entry = 0; entry < EngineEntryCount; ++entry) {
                const float maxRpm = constants.at(MaxRpm, entry, mod);
                const bool listed = entry < ChassisCounts[size_t(mod)] || entry >= 20;
                // Works in both directions: a listed entry must have a maximum rpm, and an
                // unlisted one must have none.
                QCOMPARE(maxRpm > 0.0f, listed);
                if (!listed)
                    continue;
                ++present;
                // Names the mod and entry in a failure message, for example "4/20", since one test
                // method covers every engine.
                const QByteArray where = QByteArray::number(mod) + "/" + QByteArray::number(entry);
                const float gears = constants.at(GearCount, entry, mod);
                const float rear = constants.at(RearWeightFraction, entry, mod);
                QVERIFY2(gears >= 2 && gears <= 6 && rear >= 0.52f && rear <= 0.64f, where);
                QVERIFY2(constants.at(Displacement, entry, mod) > 0.0f, where);

                // Entries 20 and 21 are read through their own formulas so that the right model is
                // used: in GT and SCX formula 0 would look for points instead of their cubic
                // constants.
                const int16_t formula = entry == 20 ? 1 : entry == 21 ? 2 : 0;
                const EngineCurve curve = curveOf(mod, formula, entry);
                int powerPeak = 0, torquePeak = 0;
                // Row 0 is only the starting value for both peaks. The scan goes 1000 rpm beyond
                // the limit, so a curve still climbing there puts its peak above maxRpm and fails
                // the check below.
                for (int r = 1; r < EngineCurveRows && curve[size_t(r)][CurveRpm] <= maxRpm + 1000; ++r) {
                    if (curve[size_t(r)][CurveRpm] <= maxRpm)
                        QVERIFY2(curve[size_t(r)][CurveTorque] > 0.0f, where + " BMEP not positive");
                    // Being strictly greater keeps the lower rpm when two rows tie.
                    if (curve[size_t(r)][CurveHorsepower] > curve[size_t(powerPeak)][CurveHorsepower])
                        powerPeak = r;
                    if (curve[size_t(r)][CurveTorque] > curve[size_t(torquePeak)][CurveTorque])
                        torquePeak = r;
                }
                const EraRange& era = EraRanges[size_t(mod)];
                const float power = curve[size_t(powerPeak)][CurveHorsepower];
                const float torque = curve[size_t(torquePeak)][CurveTorque];
                const float powerRpm = curve[size_t(powerPeak)][CurveRpm];
                QVERIFY2(power >= era.minHorsepower && power <= era.maxHorsepower, where + " power");
                QVERIFY2(torque >= era.minTorque && torque <= era.maxTorque, where + " torque");
                // Power peaks near the top of the rev range, torque well below it.
                QVERIFY2(powerRpm <= maxRpm && powerRpm >= 0.75f * maxRpm, where + " power rpm");
                QVERIFY2(torquePeak < powerPeak, where + " torque rpm");
            }
            // The 2 stands for entries 20 and 21, so 1967 must have 7 + 2 = 9 engines.
            QCOMPARE(present, ChassisCounts[size_t(mod)] + 2);
        }
    }
};

TW_TEST(EngineCurveTest)
#include "EngineCurveTest.moc"
