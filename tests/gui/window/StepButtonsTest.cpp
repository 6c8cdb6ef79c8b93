// The "<" and ">" buttons of the window, clicked as a user clicks them.
#include "WindowActions.h"
#include "common/EditorTables.h"
#include "common/TestRegistry.h"

#include "core/editing/ValueFormat.h"

#include <QTest>
#include <bit>

using namespace tw;
using namespace tw::test;

// Drives the editor window's step buttons and checks what a click leaves behind: the stored value,
// its label, the values tied to it and, in several tests, whether the setup counts as changed. The
// tests follow one path: open a window, write the rows under test with setRow, click, then
// compare. Where a test overwrites the labels with "#" or marks the document unchanged, it does so
// after setRow and before the click, so that what is found afterwards comes from the click alone.
class StepButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this function by its _data suffix and then runs plainStep once for each row.
    // The values streamed into a row must match the columns in order and type, which is why the
    // numbers carry an f: a double in a float column stops the test at run time.
    void plainStep_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<float>("step");
        QTest::addColumn<float>("fineStep");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("up");
        QTest::addColumn<float>("expected");
        QTest::addColumn<QString>("label");

        // The limit itself is allowed: 9.5 + 0.5 lands on 10 and is taken. In the next row 10 +
        // 0.5 would pass 10, so the value stays.
        QTest::newRow("maximum reached exactly")
            << 16 << 9.5f << 0.f << 10.f << 0.5f << 0.25f << false << true << 10.f << "10.00";
        QTest::newRow("at maximum refused")
            << 16 << 10.f << 0.f << 10.f << 0.5f << 0.25f << false << true << 10.f << "10.00";
        QTest::newRow("plain step") << 16 << 10.f << 0.f << 20.f << 1.f << 0.25f << false << true << 11.f << "11.00";
        QTest::newRow("fine step") << 16 << 10.f << 0.f << 20.f << 1.f << 0.25f << true << true << 10.25f << "10.25";
        // A step that would pass the limit is refused whole, not cut short: 9 - 1 = 8 is below
        // 8.5, so the value stays 9 instead of becoming 8.5. The fine step in the next row gives 9
        // - 0.5 = 8.5 and is taken.
        QTest::newRow("down would pass minimum")
            << 16 << 9.f << 8.5f << 20.f << 1.f << 0.5f << false << false << 9.f << "9.00";
        QTest::newRow("fine down reaches minimum")
            << 16 << 9.f << 8.5f << 20.f << 1.f << 0.5f << true << false << 8.5f << "8.50";
        QTest::newRow("tyre pressure") << 0 << 30.f << 10.f << 40.f << 1.f << 0.5f << false << false << 29.f << "29";
        QTest::newRow("toe") << 24 << 0.125f << 0.f << 1.f << 0.125f << 0.0625f << false << false << 0.f << "0.000";
        QTest::newRow("fuel") << 30 << 20.f << 1.f << 40.f << 1.f << 0.5f << false << true << 21.f << "21";
        QTest::newRow("brake bias") << 32 << 55.f << 40.f << 60.f << 1.f << 1.f << true << true << 56.f << "56";
        // Steps finer than the table's decimals show theirs, so no click goes unseen.
        QTest::newRow("half-psi step") << 0 << 37.f << 18.f << 45.f << 0.5f << 0.1f << false << true << 37.5f << "37.5";
        QTest::newRow("fine steering") << 31 << 14.5f << 8.f << 24.f << 1.f << 0.1f << true << true << 14.6f << "14.6";
        QTest::newRow("fine fuel") << 30 << 20.f << 1.f << 40.f << 1.f << 0.5f << true << false << 19.5f << "19.5";
    }
    void plainStep()
    {
        QFETCH(int, slot);
        QFETCH(float, start);
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(float, step);
        QFETCH(float, fineStep);
        QFETCH(bool, fine);
        QFETCH(bool, up);
        QFETCH(float, expected);
        QFETCH(QString, label);

        EditorWindow w;
        EditorWindow::setBox(w.controls().FineCheck, fine);
        w.setRow(slot, start, minimum, maximum, step, fineStep);
        // Writing the row may itself count as a change, so the mark is reset here, just before the
        // click.
        w.state().Document.markUnchanged();
        up ? w.up(slot) : w.down(slot);
        TW_COMPARE_BITS(w.current(slot), expected);
        QCOMPARE(w.value(slot)->text(), label);
        // This holds for the refused rows too. Their own value does not move, so the change has to
        // come from another one, as when twinRule's refused step is copied to the twin.
        QVERIFY(w.state().Document.isModified());
    }

    void singlePrecisionStopsShortOfLimit()
    {
        // 0.1 added nine times rounds to 0.90000010; a tenth would round to just above 1.0.
        EditorWindow w;
        w.setRow(16, 0.f, 0.f, 1.f, 0.1f, 0.05f);
        // Nine of the twelve clicks are taken and the last three refused, so this also shows that
        // repeated refusals leave the value alone.
        w.up(16, 12);
        // The bits are compared because QCOMPARE on floats allows a small relative difference and
        // would accept 0.9 as well as 0.90000010.
        TW_COMPARE_BITS(w.current(16), 0.900000095f);
        QCOMPARE(w.value(16)->text(), QStringLiteral("0.90"));
    }

    void twinRule_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("asymmetric");
        QTest::addColumn<float>("twinAfter");

        // Slot 0 sits at its Maximum: the refused step still makes the other side equal to it.
        QTest::newRow("refused step copies to twin") << 0 << false << 30.f;
        QTest::newRow("asymmetric keeps twin") << 0 << true << 25.f;
        QTest::newRow("odd slot copies to the slot before") << 1 << false << 30.f;
    }
    // The clicked slot starts at its Maximum of 30 and its twin at 25, so the two can only become
    // equal through the copy. The twin's own Maximum is 40, which leaves room for the 30.
    void twinRule()
    {
        QFETCH(int, slot);
        QFETCH(bool, asymmetric);
        QFETCH(float, twinAfter);

        EditorWindow w;
        EditorWindow::setBox(w.controls().AsymmetricCheck, asymmetric);
        const int twin = setupslots::twinSlot(slot);
        w.setRow(slot, 30.f, 10.f, 30.f, 1.f, 0.5f);
        w.setRow(twin, 25.f, 10.f, 40.f, 1.f, 0.5f);
        w.markLabels();
        w.state().Document.markUnchanged();
        w.up(slot);
        TW_COMPARE_BITS(w.current(slot), 30.f);
        TW_COMPARE_BITS(w.current(twin), twinAfter);
        // The clicked slot's label is written again even though its step was refused; otherwise it
        // would still read "#".
        QCOMPARE(w.value(slot)->text(), QStringLiteral("30"));
        QCOMPARE(w.value(twin)->text(), asymmetric ? QStringLiteral("#") : QStringLiteral("30"));
        // Only a click that changed a value leaves the setup changed.
        QCOMPARE(w.state().Document.isModified(), !asymmetric);
    }

    // Guards against a single value being treated as half of a pair. The whole table is compared
    // after each click, so a write to a wrong row shows up wherever it lands.
    void singleValuesTouchNoOtherSlot()
    {
        EditorWindow w;
        for (int slot : {24, 25, 28, 29, 30, 31, 32}) {
            w.setRow(slot, 5.f, 0.f, 10.f, 1.f, 0.5f);
            // Taken after setRow and anew for each slot, because the rows of earlier slots keep
            // their 6 in the same window.
            const SetupDataTable before = w.state().Document.SetupData;
            w.up(slot);
            for (size_t r = 0; r < before.size(); ++r) {
                const bool own = static_cast<int>(r) == setupslots::SlotRowMap[static_cast<size_t>(slot)];
                QCOMPARE(w.state().Document.SetupData[r].Current, own ? 6.f : before[r].Current);
            }
        }
    }

    void wings_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("start");
        QTest::addColumn<QString>("clicks"); // d down, u up
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QStringList>("labels");

        // Under this mod a wing may go one step below its Minimum of 0, down to -1. The second "d"
        // would give -2 and is refused, and "u" returns to 0.
        QTest::newRow("1969 front wing to None and back")
            << 3 << 33 << 0.f << "ddu" << QList<float>{-1.f, -1.f, 0.f} << QStringList{"None", "None", "0"};
        // 0.5 - 1 = -0.5 is still above -1 and is taken; the next step would give -1.5 and is
        // refused. Anything below zero tested here is labelled "None", not only -1.
        QTest::newRow("1969 rear wing between -1 and 0")
            << 3 << 34 << 0.5f << "dd" << QList<float>{-0.5f, -0.5f} << QStringList{"None", "None"};
        QTest::newRow("1971CA stops at Minimum")
            << 7 << 34 << 0.f << "du" << QList<float>{0.f, 1.f} << QStringList{"0", "1"};
    }
    void wings()
    {
        QFETCH(int, mod);
        QFETCH(int, slot);
        QFETCH(float, start);
        QFETCH(QString, clicks);
        QFETCH(QList<float>, values);
        QFETCH(QStringList, labels);

        EditorWindow w({.mod = static_cast<int16_t>(mod)});
        w.setRow(slot, start, 0.f, 10.f, 1.f, 0.5f);
        // Every click is checked on its own, so values and labels need one entry for each letter
        // in clicks.
        for (int i = 0; i < clicks.size(); ++i) {
            clicks[i] == 'u' ? w.up(slot) : w.down(slot);
            TW_COMPARE_BITS(w.current(slot), values[i]);
            QCOMPARE(w.value(slot)->text(), labels[i]);
        }
    }

    void gearSets()
    {
        EditorWindow w;
        w.startTrace();
        // The row of the differential now selected in the window. Its ratio enters the result
        // below, so the test writes a known one there instead of relying on the loaded table.
        const int q = *editing::differentialRow(w.state().Document.SetupData, w.controls().Combo1[0]->currentIndex());
        setGear(w.state().Document.GearData, q, "9/36", "4.0");
        setGear(w.state().Document.GearData, 11, "11/38", "3.444");
        w.setRow(42, 10.f, 0.f, 11.f, 1.f, 0.25f);
        EditorWindow::setBox(w.controls().FineCheck, true); // gear sets keep their whole Step

        // With the Fine box ticked, a fine step would give 10.25. The whole Step gives 11, the
        // gear row filled above.
        w.up(42);
        TW_COMPARE_BITS(w.current(42), 11.f);
        QCOMPARE(w.value(42)->text(), QStringLiteral("11/38"));
        // The gear's ratio times the differential's: 3.444 * 4.0 = 13.776, shown with two
        // decimals.
        QCOMPARE(w.ratio(42)->text(), QStringLiteral("13.78"));
        QCOMPARE(w.traced("DrawSpeedBandsChart"), 1);

        // At its Maximum: nothing is rewritten, the chart is still redrawn.
        w.markLabels();
        w.up(42);
        TW_COMPARE_BITS(w.current(42), 11.f);
        QCOMPARE(w.value(42)->text(), QStringLiteral("#"));
        QCOMPARE(w.ratio(42)->text(), QStringLiteral("#"));
        // The count runs on from the first click, so 2 means one more redraw.
        QCOMPARE(w.traced("DrawSpeedBandsChart"), 2);
        QVERIFY(w.state().Document.isModified());
    }

    void constantRollBars_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("up");
        QTest::addColumn<float>("front");
        QTest::addColumn<float>("rear");
        QTest::addColumn<float>("frontAfter");
        QTest::addColumn<float>("rearAfter");

        QTest::newRow("front up keeps the total") << 26 << true << 500.f << 300.f << 550.f << 250.f;
        // The other end's Maximum does not hold it back: rear goes from 300 to 350 although its
        // limit is 320. The limits apply to the end that is clicked.
        QTest::newRow("front down lifts rear above its Maximum") << 26 << false << 500.f << 300.f << 450.f << 350.f;
        // 30 - 50 = -20, so neither end moves, although 550 is within the front's own range.
        QTest::newRow("other end would fall below zero") << 26 << true << 500.f << 30.f << 500.f << 30.f;
        QTest::newRow("front at Minimum") << 26 << false << 100.f << 300.f << 100.f << 300.f;
        QTest::newRow("rear up") << 27 << true << 500.f << 250.f << 450.f << 300.f;
    }
    void constantRollBars()
    {
        QFETCH(int, slot);
        QFETCH(bool, up);
        QFETCH(float, front);
        QFETCH(float, rear);
        QFETCH(float, frontAfter);
        QFETCH(float, rearAfter);

        EditorWindow w;
        w.controls().RollBarConstTotal->click();
        // The switch is stored as -1 when on, not as 1.
        QCOMPARE(w.state().ConstantRollBars, int16_t(-1));
        w.setRow(26, front, 100.f, 1000.f, 50.f, 10.f);
        w.setRow(27, rear, 100.f, 320.f, 50.f, 10.f);
        w.markLabels();
        up ? w.up(slot) : w.down(slot);
        TW_COMPARE_BITS(w.current(26), frontAfter);
        TW_COMPARE_BITS(w.current(27), rearAfter);
        // Both labels are rewritten in the refused rows as well, since "#" would not match.
        QCOMPARE(w.value(26)->text(), QString::number(frontAfter));
        QCOMPARE(w.value(27)->text(), QString::number(rearAfter));
    }

    void proportionalSprings_data()
    {
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("rearStart");
        QTest::addColumn<float>("frontAfter");
        QTest::addColumn<float>("rearAfter");
        QTest::addColumn<QString>("frontLabel");

        // 1967 chassis 0 carries 0.6 of its weight on the rear axle, chassis 1 0.64.
        QTest::newRow("front step, w 0.6") << 0 << 0 << 4 << 200.f << 210.f << 315.000031f << "210";
        QTest::newRow("front step, w 0.64") << 1 << 0 << 5 << 200.f << 210.f << 373.333313f << "210";
        // The second formula lends another engine (entry 20, 0.64), not another weight split.
        QTest::newRow("formula keeps the chassis's w") << 0 << 1 << 4 << 200.f << 210.f << 315.000031f << "210";
        // The same rule turned round: 310 * 0.4 / 0.6 = 206.67, and with 0.64 it is 310 * 0.36 /
        // 0.64 = 174.375. The label is rounded to a whole number.
        QTest::newRow("rear step, w 0.6") << 0 << 0 << 6 << 300.f << 206.666641f << 310.f << "207";
        QTest::newRow("rear step, w 0.64") << 1 << 0 << 7 << 300.f << 174.375015f << 310.f << "174";
    }
    void proportionalSprings()
    {
        QFETCH(int, chassis);
        QFETCH(int, formula);
        QFETCH(int, slot);
        QFETCH(float, rearStart);
        QFETCH(float, frontAfter);
        QFETCH(float, rearAfter);
        QFETCH(QString, frontLabel);

        EditorWindow w;
        w.pickDiscarding(w.controls().Combo3, chassis);
        w.pickDiscarding(w.controls().Combo6, formula);
        w.controls().SpringStiffnessProportional->click();
        // The rows are written after the chassis and formula are picked, so the picks cannot
        // disturb them.
        for (int s : {4, 5})
            w.setRow(s, 200.f, 100.f, 1000.f, 10.f, 5.f);
        for (int s : {6, 7})
            w.setRow(s, rearStart, 100.f, 1000.f, 10.f, 5.f);
        w.up(slot);
        // One click on any corner sets all four springs, left and right alike.
        for (int s : {4, 5})
            TW_COMPARE_BITS(w.current(s), frontAfter);
        for (int s : {6, 7})
            TW_COMPARE_BITS(w.current(s), rearAfter);
        QCOMPARE(w.value(4)->text(), frontLabel);
        QCOMPARE(w.value(5)->text(), frontLabel);
    }

    void proportionalRefusedRewritesNothing()
    {
        EditorWindow w;
        w.controls().SpringStiffnessProportional->click();
        // Only slot 4 is at its Maximum; the other three have room to move, so nothing but the
        // refusal of the clicked slot keeps them still.
        for (int s = 4; s <= 7; ++s)
            w.setRow(s, 200.f, 100.f, s == 4 ? 200.f : 1000.f, 10.f, 5.f);
        w.markLabels();
        w.state().Document.markUnchanged();
        w.up(4);
        for (int s = 4; s <= 7; ++s) {
            TW_COMPARE_BITS(w.current(s), 200.f);
            // Unlike the plain refused step in twinRule, this one does not even rewrite the
            // labels.
            QCOMPARE(w.value(s)->text(), QStringLiteral("#"));
        }
        QVERIFY(!w.state().Document.isModified());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it.
TW_TEST(StepButtonsTest)
#include "StepButtonsTest.moc"
