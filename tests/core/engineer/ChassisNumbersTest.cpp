// The chassis numbers of the 1967 Lotus 49 default worked out by hand, after a wheel-rate change and in
// the metric display; and the target mode's nearest wheel rate on the slot's grid within its limits.
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include "core/engineer/ChassisNumbers.h"

#include <QTest>

using namespace tw;
using namespace tw::engineer;

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);

void near(double actual, double expected, double within)
{
    QVERIFY2(qAbs(actual - expected) <= within,
             qPrintable(QStringLiteral("%1, expected %2").arg(actual, 0, 'f', 6).arg(expected, 0, 'f', 6)));
}

} // namespace

class ChassisNumbersTest : public QObject
{
    Q_OBJECT

    SetupDocument m_lotus; // 1967 default: wheel rates 300 lbs/in, roll bars 100, ride heights 3.0 in, 30 gal

private slots:
    void initTestCase() { m_lotus = test::openedSetup("67", 0, "race.lo1"); }

    void lotus49DefaultByHand()
    {
        const ChassisNumbers n = chassisNumbers(m_lotus, {0, 0, English});
        // 510 kg car at the 500 kg minimum + 70 kg driver = 580 kg x 2.20462262 = 1278.681 lb.
        near(n.massLb, 1278.681, 0.001);
        // 30 gal x 3.785411784 l x 0.74 kg/l = 84.036 kg = 185.268 lb.
        near(n.fuelLb, 185.268, 0.001);
        // Rear weight fraction of the Lotus's engine entry 5 is 0.62: 38 % at the front.
        near(n.frontWeightShare, 0.38, 1e-6);
        // (1278.681 + 185.268) x 0.38 / 2 = 278.150 lb; x 0.62 / 2 = 453.824 lb.
        near(n.cornerLoadLb[0], 278.150, 0.001);
        near(n.cornerLoadLb[1], 278.150, 0.001);
        near(n.cornerLoadLb[2], 453.824, 0.001);
        near(n.cornerLoadLb[3], 453.824, 0.001);
        // sqrt(300 x 386.0886 / 278.150) / 2 pi = sqrt(416.42) / 6.2832 = 3.2478 Hz.
        near(n.frequencyHz[0], 3.2478, 0.0001);
        // sqrt(300 x 386.0886 / 453.824) / 2 pi = sqrt(255.22) / 6.2832 = 2.5426 Hz.
        near(n.frequencyHz[3], 2.5426, 0.0001);
        // 3.2478 / 2.5426 = 1.2773.
        near(n.frequencyRatio, 1.2773, 0.0001);
        // Each axle (300 + 300) / 2 + 100 = 400: half the roll stiffness at the front.
        near(n.frontRollShare, 0.5, 1e-9);
        // 3.0 - 3.0.
        near(n.rakeIn, 0.0, 1e-9);
        QCOMPARE(chassisNumbersLines(n),
                 QStringList(
                     {"Car mass: 1,279 lb", "Fuel load: 185 lb", "LF sprung load: 278 lb", "RF sprung load: 278 lb",
                      "LR sprung load: 454 lb", "RR sprung load: 454 lb",
                      "LF ride frequency: 3.25 Hz (usual 1.5-2.0 Hz)", "RF ride frequency: 3.25 Hz (usual 1.5-2.0 Hz)",
                      "LR ride frequency: 2.54 Hz (usual 1.5-2.0 Hz)", "RR ride frequency: 2.54 Hz (usual 1.5-2.0 Hz)",
                      "Front/rear frequency ratio: 1.28 (usual 0.80-0.95)", "Front weight share: 38.0%",
                      "Front roll stiffness share: 50.0% (usual 38.0-48.0%)", "Rake: 0.00 in (usual 0.00-0.50 in)"}));
        for (const Figure& f : n.figures)
            QVERIFY2(!f.formula.isEmpty(), qPrintable(f.name));
    }

    void changedWheelRateAndMetric()
    {
        SetupContent softer = m_lotus;
        slotRow(softer.SetupData, 4).Current = 250.0f; // LF only
        slotRow(softer.SetupData, 29).Current = 3.5f;  // rear ride height
        const ChassisNumbers n = chassisNumbers(softer, {1, 0, English});
        // sqrt(250 x 386.0886 / 278.150) / 2 pi = 2.9648 Hz; RF keeps 3.2478.
        near(n.frequencyHz[0], 2.9648, 0.0001);
        near(n.frequencyHz[1], 3.2478, 0.0001);
        // ((2.9648 + 3.2478) / 2) / 2.5426 = 1.2217.
        near(n.frequencyRatio, 1.2217, 0.0001);
        // Front (250 + 300) / 2 + 100 = 375 of 375 + 400: 48.39 %.
        near(n.frontRollShare, 375.0 / 775.0, 1e-9);
        const QStringList lines = chassisNumbersLines(n);
        // 580 kg; 278.150 lb = 126.17 kg; 453.824 lb = 205.85 kg; 0.5 in = 1.27 cm.
        QCOMPARE(lines[0], "Car mass: 580 kg");
        QCOMPARE(lines[2], "LF sprung load: 126 kg");
        QCOMPARE(lines[4], "LR sprung load: 206 kg");
        QCOMPARE(lines[6], "LF ride frequency: 2.96 Hz (usual 1.5-2.0 Hz)");
        QCOMPARE(lines[12], "Front roll stiffness share: 48.4% (usual 38.0-48.0%)");
        QCOMPARE(lines[13], "Rake: 1.27 cm (usual 0.00-1.27 cm)");
    }

    void nearestLegalWheelRate_data()
    {
        QTest::addColumn<int>("axle");
        QTest::addColumn<double>("hz");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<float>("rate");
        // k = W (2 pi f)^2 / g with the 1967 grid 150..500 lbs/in, Step 10, FineStep 1.
        // 278.150 x (2 pi 2.5)^2 / 386.0886 = 177.76: 180 on the steps of 10, 178 on the fine ones.
        QTest::newRow("front 2.5 Hz") << 0 << 2.5 << false << 180.0f;
        QTest::newRow("front 2.5 Hz fine") << 0 << 2.5 << true << 178.0f;
        // 278.150 x (2 pi 3)^2 / 386.0886 = 255.97: 260, fine 256.
        QTest::newRow("front 3 Hz") << 0 << 3.0 << false << 260.0f;
        QTest::newRow("front 3 Hz fine") << 0 << 3.0 << true << 256.0f;
        // 453.824 x (2 pi 2.5)^2 / 386.0886 = 290.03: 290.
        QTest::newRow("rear 2.5 Hz") << 1 << 2.5 << false << 290.0f;
        // Below the minimum and above the maximum.
        QTest::newRow("front 1 Hz: the softest") << 0 << 1.0 << false << 150.0f;
        QTest::newRow("rear 6 Hz: the stiffest") << 1 << 6.0 << false << 500.0f;
    }
    void nearestLegalWheelRate()
    {
        QFETCH(int, axle);
        QFETCH(double, hz);
        QFETCH(bool, fine);
        QFETCH(float, rate);
        QCOMPARE(nearestWheelRate(m_lotus, axle == 0 ? Axle::Front : Axle::Rear, hz, fine), rate);
    }

    void usedOnBothSidesOrOne()
    {
        const SetupContent both = withWheelRate(m_lotus, wheelRateSlot(Axle::Rear, false), 290.0f);
        QCOMPARE(slotRow(both.SetupData, 6).Current, 290.0f);
        QCOMPARE(slotRow(both.SetupData, 7).Current, 290.0f);
        SetupContent asymmetric = m_lotus;
        asymmetric.AsymmetricChecked = true;
        const SetupContent one = withWheelRate(asymmetric, wheelRateSlot(Axle::Front, true), 180.0f);
        QCOMPARE(slotRow(one.SetupData, 4).Current, 300.0f);
        QCOMPARE(slotRow(one.SetupData, 5).Current, 180.0f);
    }
};

TW_TEST(ChassisNumbersTest)
#include "ChassisNumbersTest.moc"
