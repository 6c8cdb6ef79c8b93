// The clinic's complaints going with the next save only while the saved setup still carries the change
// they made.
#include "common/TestRegistry.h"

#include "core/history/PendingComplaints.h"

#include <QTest>

using namespace tw;
using namespace tw::history;

namespace {

constexpr int FrontBar = 1;
constexpr int RearBar = 2;
const QString Entry = QStringLiteral("Corner entry, slow corners: understeer (severity 2)");
const QString Exit = QStringLiteral("Corner exit, slow corners: oversteer (severity 1)");

// Three settings of 100 on chassis 5 of mod 0.
SetupContent setup()
{
    SetupContent content;
    content.ChassisIndex = 5;
    for (int slot = 0; slot < 3; ++slot)
        content.SetupData.append(SetupDataRow{100.0f, 0.0f, 200.0f, 10.0f, 1.0f});
    return content;
}

SetupContent with(SetupContent content, int slot, float value)
{
    content.SetupData[slot].Current = value;
    return content;
}

} // namespace

class PendingComplaintsTest : public QObject
{
    Q_OBJECT

private slots:
    void aComplaintGoesWithTheSaveThatCarriesItsChange_data()
    {
        QTest::addColumn<float>("frontBar");
        QTest::addColumn<float>("rearBar");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("saved as applied") << 80.0f << 90.0f << 5 << true;
        QTest::newRow("stepped further by hand") << 60.0f << 90.0f << 5 << true;
        QTest::newRow("one of its two changes undone") << 100.0f << 90.0f << 5 << true;
        QTest::newRow("undone") << 100.0f << 100.0f << 5 << false;
        QTest::newRow("another car") << 80.0f << 90.0f << 6 << false;
    }

    void aComplaintGoesWithTheSaveThatCarriesItsChange()
    {
        QFETCH(float, frontBar);
        QFETCH(float, rearBar);
        QFETCH(int, chassis);
        QFETCH(bool, recorded);
        PendingComplaints pending;
        pending.applied(setup(), with(with(setup(), FrontBar, 80.0f), RearBar, 90.0f), {Entry});
        SetupContent saved = with(with(setup(), FrontBar, frontBar), RearBar, rearBar);
        saved.ChassisIndex = static_cast<int16_t>(chassis);
        QCOMPARE(pending.takeFor(saved), recorded ? QStringList{Entry} : QStringList());
        // The save took it: the next records none.
        QCOMPARE(pending.takeFor(saved), QStringList());
    }

    void severalAppliesAreWeighedEachOnItsOwn()
    {
        PendingComplaints pending;
        const SetupContent softer = with(setup(), FrontBar, 80.0f);
        pending.applied(setup(), softer, {Entry});
        // A second answer that puts the front bar back and moves the rear: only it is carried.
        const SetupContent second = with(setup(), RearBar, 110.0f);
        pending.applied(softer, second, {Exit});
        QCOMPARE(pending.takeFor(second), QStringList{Exit});

        // The same complaint answered twice is named once; a change that moved nothing is not pending.
        pending.applied(setup(), softer, {Entry});
        pending.applied(softer, with(softer, RearBar, 90.0f), {Entry, Exit});
        pending.applied(softer, softer, {"nothing changed"});
        QCOMPARE(pending.takeFor(with(softer, RearBar, 90.0f)), (QStringList{Entry, Exit}));

        // Another setup opened: nothing is pending.
        pending.applied(setup(), softer, {Entry});
        pending.clear();
        QCOMPARE(pending.takeFor(softer), QStringList());
    }
};

TW_TEST(PendingComplaintsTest)
#include "PendingComplaintsTest.moc"
