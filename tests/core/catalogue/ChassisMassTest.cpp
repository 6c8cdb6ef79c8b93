// Every car of every mod has a mass, and it is one a car of its kind could have: single-seaters at or
// above their formula's minimum with a driver aboard, sports cars between the lightest two-litre
// prototype and the heaviest seven-litre one. The fuel's density is that of petrol.
#include "common/TestRegistry.h"

#include "core/catalogue/ChassisMass.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Errors.h"

#include <QTest>

using namespace tw;
using namespace tw::catalogue;

class ChassisMassTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCarIsPlausible_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<double>("lightestKg"); // with driver, no fuel
        QTest::addColumn<double>("heaviestKg");
        // Formula minimums (no fuel, no driver) plus at least a 60 kg driver.
        QTest::newRow("1967") << 0 << 560.0 << 820.0;
        QTest::newRow("1965") << 1 << 510.0 << 650.0;
        QTest::newRow("1966") << 2 << 560.0 << 850.0;
        QTest::newRow("1969") << 3 << 560.0 << 720.0;
        QTest::newRow("GT") << 4 << 600.0 << 1350.0;
        QTest::newRow("1969EX") << 5 << 560.0 << 720.0;
        QTest::newRow("1967F2") << 6 << 480.0 << 560.0;
        QTest::newRow("1971CA") << 7 << 700.0 << 900.0;
        QTest::newRow("1966CA") << 8 << 700.0 << 900.0;
        QTest::newRow("1955") << 9 << 600.0 << 850.0;
        QTest::newRow("SCX") << 10 << 600.0 << 1350.0;
    }
    void everyCarIsPlausible()
    {
        QFETCH(int, mod);
        QFETCH(double, lightestKg);
        QFETCH(double, heaviestKg);
        for (int chassis = 0; chassis < chassisCount(mod); ++chassis) {
            const double kg = carMassKg(mod, chassis);
            QVERIFY2(kg >= lightestKg && kg <= heaviestKg, qPrintable(chassisName(mod, chassis)));
            QCOMPARE(carMassLb(mod, chassis), kg * 2.20462262);
        }
        QVERIFY_THROWS_EXCEPTION(RangeError, carMassKg(mod, chassisCount(mod)));
    }

    void fuelWeighsAsPetrol()
    {
        // 0.74 kg/l x 3.785 l/gal = 2.80 kg = 6.18 lb per US gallon.
        QVERIFY(qAbs(FuelDensityLbPerGallon - 6.176) < 0.001);
    }
};

TW_TEST(ChassisMassTest)
#include "ChassisMassTest.moc"
