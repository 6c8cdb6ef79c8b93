// What the window shows in English and metric units and with Fine Adjust, and the four edit-option
// boxes with their exclusion, clicked as a user clicks them.
#include "WindowActions.h"
#include "common/EditorTables.h"
#include "common/TestRegistry.h"

#include <QGroupBox>
#include <QTest>
#include <bit>

#include "gui/window/EditOptions.h"

using namespace tw;
using namespace tw::test;

// Each test function run, and so each data row, builds its own EditorWindow, so the boxes and
// units set for one row are not carried into the next through the window object.
class DisplayOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void unitsAndFineDisplay_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("value");
        // The loop in the test visits the labels in this order, with the unit outside and Fine
        // Adjust inside, so index 0 is plain English and index 3 is fine metric.
        QTest::addColumn<QStringList>("labels"); // English, English fine, Metric, Metric fine

        // 20 psi times about 6.895 is 137.9 kPa. Fine Adjust shows that decimal, and without it
        // the label rounds to 138.
        QTest::newRow("tyre pressure") << 0 << 0 << 20.f << QStringList{"20", "20.0", "138", "137.9"};
        // Metric is about 1.751 times the English number, so 800 gives 1,401 and the roll bar's
        // 100 gives 175. Fine Adjust adds no digit to either.
        QTest::newRow("wheel rate, grouped digits") << 0 << 4 << 800.f << QStringList{"800", "800", "1,401", "1,401"};
        // The units leave this value alone, unlike ride height and toe, which are multiplied by
        // 2.54: 2.00 becomes 5.08 and 0.500 becomes 1.270.
        QTest::newRow("camber") << 0 << 16 << -1.5f << QStringList{"-1.50", "-1.50", "-1.50", "-1.50"};
        QTest::newRow("front ride height") << 0 << 28 << 2.f << QStringList{"2.00", "2.00", "5.08", "5.08"};
        QTest::newRow("toe") << 0 << 24 << 0.5f << QStringList{"0.500", "0.500", "1.270", "1.270"};
        QTest::newRow("roll bar") << 0 << 27 << 100.f << QStringList{"100", "100", "175", "175"};
        // 0 is a real wing setting and stays a number, with two decimals under Fine Adjust. The
        // value -1 in the next row reads None whatever the options are.
        QTest::newRow("wing at 0") << 3 << 33 << 0.f << QStringList{"0", "0.00", "0", "0.00"};
        QTest::newRow("no wing") << 3 << 34 << -1.f << QStringList{"None", "None", "None", "None"};
    }
    void unitsAndFineDisplay()
    {
        QFETCH(int, mod);
        QFETCH(int, slot);
        QFETCH(float, value);
        QFETCH(QStringList, labels);

        EditorWindow w({.mod = static_cast<int16_t>(mod)});
        // The value goes straight into the row, not through a button, so the labels compared below
        // depend on the option changes in the loop to redraw them.
        w.row(slot).Current = value;
        int shown = 0;
        for (bool metric : {false, true})
            for (bool fine : {false, true}) {
                w.metric(metric);
                EditorWindow::setBox(w.controls().FineCheck, fine);
                QCOMPARE(w.value(slot)->text(), labels[shown++]);
            }
        // Back at the first combination the label must be the first one again, so nothing of the
        // metric or fine display may stick.
        w.metric(false);
        EditorWindow::setBox(w.controls().FineCheck, false);
        QCOMPARE(w.value(slot)->text(), labels[0]);
        // The comparison is of bits, because converting 20 to 137.9 and back could leave a value
        // that prints the same but is no longer the one stored.
        TW_COMPARE_BITS(w.current(slot), value);
    }

    void unitCaptionsAndChart()
    {
        EditorWindow w;
        // Captions 14 and 17 carry the same text for front and rear, so both are checked by index;
        // the text alone could not tell which one was updated.
        QLabel* const frontRide = w.controls().Label3[14];
        QLabel* const rearRide = w.controls().Label3[17];
        QCOMPARE(frontRide->text(), QStringLiteral("Static Ride Height, in"));
        QCOMPARE(rearRide->text(), QStringLiteral("Static Ride Height, in"));
        QCOMPARE(w.controls().Frame2->title(), QStringLiteral("90% Torque and Horsepower Bands Versus MPH"));

        w.metric(true);
        QCOMPARE(w.state().UnitsIndex, int16_t(1));
        QCOMPARE(frontRide->text(), QStringLiteral("Static Ride Height, cm"));
        QCOMPARE(w.controls().Label3[0]->text(), QStringLiteral("Tire Pressure, kPa"));
        QCOMPARE(w.controls().Label3[18]->text(), QStringLiteral("Fuel Level, ltrs"));
        QCOMPARE(w.controls().Frame2->title(), QStringLiteral("90% Torque and Horsepower Bands Versus KPH"));
    }

    void optionFlags_data()
    {
        QTest::addColumn<QStringList>("clicks"); // boxes clicked in order
        // -1 stands for a checked box and 0 for an unchecked one, the way the form state holds its
        // flags.
        QTest::addColumn<QList<int>>("flags");   // Asymmetric, Fine, Rollbars, Springs
        QTest::addColumn<QStringList>("trace");  // the unchecked box's handler runs nested in the checked one's

        // Two clicks give four handler calls: the first runs the Asymmetric handler and then the
        // Springs handler, the second runs the same pair the other way round.
        QTest::newRow("springs uncheck asymmetric")
            << QStringList{"AsymmetricCheck", "SpringStiffnessProportional"} << QList<int>{0, 0, 0, -1}
            << QStringList{"AsymmetricCheck_Click", "SpringStiffnessProportional_Click",
                           "SpringStiffnessProportional_Click", "AsymmetricCheck_Click"};
        QTest::newRow("asymmetric unchecks springs")
            << QStringList{"SpringStiffnessProportional", "AsymmetricCheck"} << QList<int>{-1, 0, 0, 0}
            << QStringList{"SpringStiffnessProportional_Click", "AsymmetricCheck_Click", "AsymmetricCheck_Click",
                           "SpringStiffnessProportional_Click"};
        // The Springs box is never checked in this row, yet its handler still runs after the
        // Asymmetric one. Fine Adjust and the roll bar box bring in no second handler.
        QTest::newRow("fine and rolbars stand alone")
            << QStringList{"FineCheck", "RollBarConstTotal", "AsymmetricCheck"} << QList<int>{-1, -1, -1, 0}
            << QStringList{"FineCheck_Click", "RollBarConstTotal_Click", "AsymmetricCheck_Click",
                           "SpringStiffnessProportional_Click"};
        // A second click on the same box takes its flag from -1 back to 0, and each click runs one
        // handler.
        QTest::newRow("unchecking clears")
            << QStringList{"RollBarConstTotal", "RollBarConstTotal"} << QList<int>{0, 0, 0, 0}
            << QStringList{"RollBarConstTotal_Click", "RollBarConstTotal_Click"};
    }
    void optionFlags()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, trace);

        EditorWindow w;
        // This must come before startTrace, so that the start state is known and the handler calls
        // it may cause are not counted among those of the clicks.
        EditorWindow::setBox(w.controls().AsymmetricCheck, false);
        w.startTrace();
        for (const QString& name : clicks)
            w.form->findChild<QCheckBox*>(name)->click();

        FormState& s = w.state();
        // AsymmetricChecked is a bool in the document, so it is turned into -1 or 0 here to stand
        // in one list with the other three, which already hold those numbers.
        QCOMPARE((QList<int>{int(s.Document.AsymmetricChecked ? -1 : 0), s.FineAdjust, s.ConstantRollBars,
                             s.ProportionalSprings}),
                 flags);
        // The order has to match the flags column, since the loop pairs box i with flag i.
        QCheckBox* const boxes[] = {w.controls().AsymmetricCheck, w.controls().FineCheck,
                                    w.controls().RollBarConstTotal, w.controls().SpringStiffnessProportional};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes[i]->isChecked(), flags[i] == -1);
        // The display index for Fine Adjust is 1 when checked, not -1 like the flag, so the two
        // are checked separately.
        QCOMPARE(s.FineDisplayIndex, int16_t(flags[1] == -1 ? 1 : 0));
        // Calls of the units handler are dropped before comparing, so the expected traces say
        // nothing about how often or where it runs.
        s.Trace.removeAll(QStringLiteral("OptUnits_Click"));
        QCOMPARE(s.Trace, trace);
    }

    void symmetryByteSetsAsymmetric_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<bool>("asymmetric");

        // The byte has the opposite sense of the box: 0 checks Asymmetric and 1 clears it.
        QTest::newRow("byte 0: sides may differ") << 0 << true;
        QTest::newRow("byte 1: sides equal") << 1 << false;
    }
    void symmetryByteSetsAsymmetric()
    {
        QFETCH(int, byte);
        QFETCH(bool, asymmetric);

        EditorWindow w;
        // With Springs checked first, the byte 0 row also proves that the exclusion holds when the
        // image, not a click, checks Asymmetric. The byte 1 row proves that Springs otherwise
        // stays checked.
        w.controls().SpringStiffnessProportional->click();
        // Writing the byte changes only the image; the box and the flags follow when
        // ShowSymmetryFromImage reads it.
        w.state().Document.Image.writeByte(setupslots::SymmetryByteOffset, static_cast<uint8_t>(byte));
        w.form->context().options->ShowSymmetryFromImage();
        QCOMPARE(w.controls().AsymmetricCheck->isChecked(), asymmetric);
        QCOMPARE(w.state().Document.AsymmetricChecked, asymmetric);
        QCOMPARE(w.controls().SpringStiffnessProportional->isChecked(), !asymmetric);
        QCOMPARE(w.state().ProportionalSprings, int16_t(asymmetric ? 0 : -1));
    }
};

TW_TEST(DisplayOptionsTest)
#include "DisplayOptionsTest.moc"
