// Taking another setup's values: values, gear sets and list entries within the current mod's limits and
// lists, gear sets found by their ratio in another gear table, and the refusal of the whole take when one
// value does not fit.
#include "common/OpenedSetups.h"
#include "common/TestRegistry.h"

#include "core/compare/TakeValues.h"
#include "core/editing/DrivetrainLists.h"

#include <QTest>

using namespace tw;
using namespace tw::compare;
using namespace tw::test;

namespace {

int quantityOf(const QString& caption)
{
    for (const ShownValue& value : shownValues(openedSetup("67", 0, "x.lo1"), {}))
        if (value.caption == caption)
            return value.quantity;
    qFatal("no quantity %s", qPrintable(caption));
}

float valueOf(const SetupContent& content, int slot)
{
    return slotRow(content.SetupData, slot).Current;
}

} // namespace

class TakeValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void takesValuesGearSetsAndListEntries()
    {
        const SetupDocument mine = openedSetup("67", 0, "x.lo1");
        SetupDocument other = openedSetup("67", 0, "y.lo1", [](SetupImage& image) {
            image.writeFloat(92, 30.0f); // LF tire pressure
            image.writeFloat(88, 60.0f); // power angle
        });
        // Gear sets as the other window would hold them after a step or a pick (a file's ratios would
        // correct them when opened).
        slotRow(other.SetupData, 43).Current = 40.0f;
        slotRow(other.SetupData, setupslots::DifferentialSlot).Current = 10.0f;
        other.Drivetrain.position[0] = 10;
        const std::vector<int> quantities{quantityOf("LF Tire Pressure, psi"), quantityOf("Gear 2"),
                                          quantityOf("Power Angle"),           quantityOf("Differential Ratio"),
                                          quantityOf("Power Locking Percent"), quantityOf("Mod")};
        const auto taken = takeOtherValues(mine, other, quantities, {});
        QVERIFY(std::holds_alternative<SetupContent>(taken));
        const SetupContent& result = std::get<SetupContent>(taken);
        QCOMPARE(valueOf(result, 0), 30.0f);
        QCOMPARE(valueOf(result, 1), valueOf(mine, 1)); // the twin is not a quantity asked for
        QCOMPARE(valueOf(result, 43), 40.0f);
        QCOMPARE(valueOf(result, 50), 60.0f);
        QCOMPARE(result.Drivetrain.position, other.Drivetrain.position);
        QCOMPARE(valueOf(result, 48), 10.0f);
        const Comparison after = compareShown(shownValues(result, {}), shownValues(other, {}), QLocale::c());
        QCOMPARE(after.differing, 0); // the locking percentage follows the angle; the twin was equal
    }

    // One side of a pair taken: the sides now differ, so Asymmetric Adjust is on in the same content.
    void aTakeThatSetsSidesApartTurnsAsymmetricOn_data()
    {
        QTest::addColumn<float>("otherLf");
        QTest::addColumn<bool>("asymmetric");
        QTest::newRow("sides set apart") << 30.0f << true;
        QTest::newRow("sides stay equal") << -1.0f << false;
    }
    void aTakeThatSetsSidesApartTurnsAsymmetricOn()
    {
        QFETCH(float, otherLf);
        QFETCH(bool, asymmetric);
        const SetupDocument mine = openedSetup("67", 0, "x.lo1");
        QVERIFY(!mine.AsymmetricChecked);
        // -1 stands for "the twin's value", so the take leaves both sides equal.
        const float taken = otherLf < 0 ? valueOf(mine, 1) : otherLf;
        SetupDocument other =
            openedSetup("67", 0, "y.lo1", [taken](SetupImage& image) { image.writeFloat(92, taken); });
        const auto result = takeOtherValues(mine, other, {quantityOf("LF Tire Pressure, psi")}, {});
        QVERIFY(std::holds_alternative<SetupContent>(result));
        QCOMPARE(valueOf(std::get<SetupContent>(result), 0), taken);
        QCOMPARE(std::get<SetupContent>(result).AsymmetricChecked, asymmetric);
    }

    void gearSetFoundByItsRatioInAnotherTable()
    {
        const SetupDocument mine = openedSetup("67", 0, "x.lo1");
        SetupDocument other = openedSetup("65", 1, "y.lo1");
        const GearSet wanted = mine.GearData.row(45);
        other.GearData.row(50) = wanted;
        slotRow(other.SetupData, 44).Current = 50.0f; // gear 3
        const auto taken = takeOtherValues(mine, other, {quantityOf("Gear 3")}, {});
        QVERIFY(std::holds_alternative<SetupContent>(taken));
        QCOMPARE(valueOf(std::get<SetupContent>(taken), 44), 45.0f);
    }

    void refusesTheWholeTakeWhenOneValueDoesNotFit_data()
    {
        QTest::addColumn<std::function<void(SetupDocument&)>>("change");
        QTest::addColumn<QString>("named");
        QTest::newRow("above the limit") << std::function<void(SetupDocument&)>([](SetupDocument& other) {
            slotRow(other.SetupData, 1).Current = 60.0f;
        }) << "RF Tire Pressure, psi: 60";
        QTest::newRow("gear set this mod does not have")
            << std::function<void(SetupDocument&)>([](SetupDocument& other) {
                   other.GearData.row(40) = GearSet{"x", "99/1", "99"};
                   slotRow(other.SetupData, 42).Current = 40.0f;
               })
            << "Gear 1: 99/1  ";
        QTest::newRow("angle off this mod's list") << std::function<void(SetupDocument&)>([](SetupDocument& other) {
            SetupDataRow& row = slotRow(other.SetupData, setupslots::PowerAngleSlot);
            row.Maximum = 90.0f;
            row.Current = 90.0f;
            other.Drivetrain.position[1] = 12;
        }) << "Power Angle: 90";
    }
    void refusesTheWholeTakeWhenOneValueDoesNotFit()
    {
        QFETCH(std::function<void(SetupDocument&)>, change);
        QFETCH(QString, named);
        const SetupDocument mine = openedSetup("67", 0, "x.lo1");
        SetupDocument other = openedSetup("67", 0, "y.lo1", [](SetupImage& image) { image.writeFloat(92, 30.0f); });
        change(other);
        std::vector<int> every;
        for (const ComparedRow& row : compareShown(shownValues(mine, {}), shownValues(other, {}), QLocale::c()).rows)
            if (isTakeable(row))
                every.push_back(row.quantity);
        const auto taken = takeOtherValues(mine, other, every, {});
        QVERIFY(std::holds_alternative<UserMessage>(taken));
        const UserMessage& refusal = std::get<UserMessage>(taken);
        QVERIFY(refusal.text.startsWith("Nothing was taken.  "));
        QVERIFY2(refusal.text.contains('\n' + named), qPrintable(refusal.text));
        // Only what did not fit is named; the pressure that fits is not.
        QVERIFY(!refusal.text.contains("LF Tire Pressure"));
        QCOMPARE(refusal.icon, MessageIcon::Warning);
    }

    void wingMayBeTakenAsNoneWhereStepsReachIt()
    {
        const SetupDocument mine = openedSetup("69", 3, "x.lo1");
        const SetupDocument other =
            openedSetup("69", 3, "y.lo1", [](SetupImage& image) { image.writeFloat(265, -1.0f); });
        const auto taken = takeOtherValues(mine, other, {quantityOf("Rear Wing, deg")}, {});
        QVERIFY(std::holds_alternative<SetupContent>(taken));
        QCOMPARE(valueOf(std::get<SetupContent>(taken), setupslots::RearWingSlot), -1.0f);
    }
};

TW_TEST(TakeValuesTest)
#include "TakeValuesTest.moc"
