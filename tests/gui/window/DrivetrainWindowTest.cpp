// The four differential lists of the window: filled from the limits, showing the stored values, and
// picked by the user.
#include "WindowActions.h"
#include "common/EditorTables.h"
#include "common/TestRegistry.h"

#include "core/editing/DrivetrainLists.h"
#include "core/editing/ValueFormat.h"
#include "gui/window/DrivetrainSelectors.h"

#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {
QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

// The tests put limits and values into slot rows, have the lists filled from them, and then
// compare three places that must agree: the list's selection, the row's stored value and the
// position kept in the document.
class DrivetrainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void fillShowsStoredValue_data()
    {
        QTest::addColumn<float>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("storedAfter");

        // The position is the distance from the minimum in steps. With the limits 30 to 60 by 5
        // used below, 45 gives (45 - 30) / 5 = 3.
        QTest::newRow("on the grid") << 45.f << 3 << 45.f;
        // (47 - 30) / 5 is 3.4, which goes to position 3, and the stored value is then moved to
        // that entry: 30 + 3 * 5 = 45.
        QTest::newRow("off the grid to the nearest") << 47.f << 3 << 45.f;
        // (47.5 - 30) / 5 is exactly 3.5, which goes to the even 4, so 50 is stored.
        QTest::newRow("half a position rounds to even") << 47.5f << 4 << 50.f;
        // (25 - 30) / 5 is -1, which a combo box takes as no selection. No entry is chosen, so the
        // stored 25 is left as it is.
        QTest::newRow("one position below: no selection") << 25.f << -1 << 25.f;
    }
    void fillShowsStoredValue()
    {
        QFETCH(float, stored);
        QFETCH(int, position);
        QFETCH(float, storedAfter);

        EditorWindow w;
        w.setRow(setupslots::PowerAngleSlot, stored, 30.f, 60.f, 5.f, 5.f);
        w.state().Document.markUnchanged();
        w.form->context().drivetrain->FillDrivetrainSelectors();
        QComboBox* const power = w.controls().Combo1[1];
        QCOMPARE(items(power), (QStringList{" 30", " 35", " 40", " 45", " 50", " 55", " 60"}));
        QCOMPARE(power->currentIndex(), position);
        QCOMPARE(w.current(setupslots::PowerAngleSlot), storedAfter);
        QCOMPARE(w.state().Document.Drivetrain.position[1], position);
    }

    void valueOutsideListRaises()
    {
        EditorWindow w;
        w.setRow(setupslots::ClutchesSlot, 9.f, 0.f, 6.f, 1.f, 1.f);
        // Limits 0 to 6 give seven entries, positions 0 to 6, so a stored 9 has no entry. Unlike
        // the -1 case above this raises an error, and the list has already been filled by then.
        QVERIFY_THROWS_EXCEPTION(editing::DrivetrainSelectionError,
                                 w.form->context().drivetrain->FillDrivetrainSelectors());
        QCOMPARE(w.controls().Combo1[3]->count(), 7);
    }

    void lockingPercentages_data()
    {
        QTest::addColumn<int>("clutches");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("percent");

        // The four rows fit 5 * (clutches + 1) * cos(angle), rounded: 3 clutches at 45 degrees
        // give 14.14, so 14, and 4 clutches at 30 degrees give 21.65, so 22.
        QTest::newRow("3 clutches, 45 degrees") << 3 << 45 << "14";
        QTest::newRow("3 clutches, 60 degrees") << 3 << 60 << "10";
        QTest::newRow("no clutch, 60 degrees, just above 2.5") << 0 << 60 << "3";
        QTest::newRow("4 clutches, 30 degrees") << 4 << 30 << "22";
    }
    void lockingPercentages()
    {
        QFETCH(int, clutches);
        QFETCH(int, angle);
        QFETCH(QString, percent);

        EditorWindow w;
        // These limits make positions easy to work out: the clutch position is the number of
        // clutches, and an angle's position is angle / 5, so 60 degrees is entry 12. The lists
        // must be filled after this and before the picks.
        w.setRow(setupslots::ClutchesSlot, 0.f, 0.f, 6.f, 1.f, 1.f);
        for (int slot : {setupslots::PowerAngleSlot, setupslots::CoastAngleSlot})
            w.setRow(slot, 0.f, 0.f, 90.f, 5.f, 5.f);
        w.form->context().drivetrain->FillDrivetrainSelectors();
        // Every ratio label checked below is set to "#" first, so a label that still reads "#" at
        // the end was not rewritten by the picks.
        w.markLabels();
        w.startTrace();
        // Cleared here so that the modified state checked at the end can only come from the picks.
        w.state().Document.markUnchanged();

        pick(w.controls().Combo1[3], clutches);
        pick(w.controls().Combo1[1], angle / 5);
        pick(w.controls().Combo1[2], angle / 5);
        // Both locking labels show the same percentage because both angles are picked alike.
        QCOMPARE(w.ratio(50)->text(), percent);
        QCOMPARE(w.ratio(49)->text(), percent);
        QCOMPARE(w.current(setupslots::ClutchesSlot), float(clutches));
        QCOMPARE(w.current(setupslots::PowerAngleSlot), float(angle));
        QCOMPARE(w.current(setupslots::CoastAngleSlot), float(angle));
        // Angles and clutches leave the overall ratios and the chart alone.
        QCOMPARE(w.ratio(42)->text(), QStringLiteral("#"));
        QCOMPARE(w.traced("DrawSpeedBandsChart"), 0);
        QVERIFY(w.state().Document.isModified());
    }

    void differentialPickUpdatesEveryRatio()
    {
        EditorWindow w;
        QComboBox* const differential = w.controls().Combo1[0];
        QVERIFY(differential->count() > 1);
        const int lo = num::toInt16(w.row(setupslots::DifferentialSlot).Minimum);
        // Any position but the present one will do, so that the pick is a real change.
        const int p = differential->currentIndex() == 0 ? 1 : 0;
        w.markLabels();
        w.startTrace();
        pick(differential, p);

        // The list starts at the minimum and goes up by one, so position p stands for the value lo
        // + p.
        QCOMPARE(w.current(setupslots::DifferentialSlot), float(lo + p));
        for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
            QCOMPARE(w.ratio(slot)->text(),
                     editing::overallRatioText(w.state().Document.SetupData, w.state().Document.GearData, slot, p));
        // This is the reverse of the clutch and angle picks: the overall ratios are rewritten,
        // while the locking percentage keeps its mark.
        QVERIFY(w.ratio(42)->text() != QStringLiteral("#"));
        QCOMPARE(w.ratio(50)->text(), QStringLiteral("#"));
        // The chart is drawn once for the pick, not once for each ratio label.
        QCOMPARE(w.traced("DrawSpeedBandsChart"), 1);
        QCOMPARE(w.state().Document.Drivetrain.position[0], p);
    }
};

TW_TEST(DrivetrainWindowTest)
#include "DrivetrainWindowTest.moc"
