// The marks of what changed since the file was opened or saved: after an import, after a pick in a
// drivetrain list, gone after Save and after undo back; no control moves or changes size. And the rows of
// every shown value the marks, the compare window and the command line use read exactly as the labels.
#include "FileWindow.h"
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/compare/ShownValues.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"
#include "gui/window/ShownOptions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

// "text | tooltip | description" of every marked control; a control is marked when it has a tooltip
// "Was: ...".
QStringList marks(FormControls& c)
{
    // The order is fixed, Label1, Label2, then Combo1, each by index, so tests can compare the
    // whole list. Empty places in the arrays are skipped below.
    QStringList found;
    std::vector<QWidget*> controls(c.Label1.begin(), c.Label1.end());
    controls.insert(controls.end(), c.Label2.begin(), c.Label2.end());
    controls.insert(controls.end(), c.Combo1.begin(), c.Combo1.end());
    for (QWidget* control : controls)
        if (control && control->toolTip().startsWith("Was: "))
            found << control->objectName() + " | " + control->toolTip() + " | " + control->accessibleDescription();
    return found;
}

QColor background(QWidget* control)
{
    // What the control shows just inside its frame, as painted: a mark set on a role the control does not
    // fill with would not show.
    return control->grab().toImage().pixelColor(3, 3);
}

// The geometry of every widget of the window, to show that nothing moved.
QList<QRect> geometries(QWidget& window)
{
    // Includes nested widgets, each relative to its parent. The lists are compared in order, so a
    // widget added or removed fails the test as well as one that moved.
    QList<QRect> all;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        all << widget->geometry();
    return all;
}

// Reads from the controls the text that the compare rows must reproduce for one quantity.
QString shownText(const FormControls& c, const compare::Quantity& quantity)
{
    // Only the Slot and Gear cases use this index; the other kinds have a control of their own.
    const auto slot = static_cast<size_t>(quantity.slot);
    switch (quantity.kind) {
    case compare::QuantityKind::Slot:
        return c.Label1[slot]->text();
    case compare::QuantityKind::Gear:
        // A gear row is the gear set and its overall ratio joined by two spaces, such as "12/34
        // 11.65".
        return c.Label1[slot]->text() + "  " + c.Label2[slot]->text();
    case compare::QuantityKind::Differential:
    case compare::QuantityKind::PowerAngle:
    case compare::QuantityKind::CoastAngle:
    case compare::QuantityKind::Clutches: {
        // The four differential lists are Combo1[0] to Combo1[3], in the order of the case labels
        // above. Their text is trimmed, so padding in a list entry makes no difference.
        const int combo = quantity.kind == compare::QuantityKind::Differential ? 0
                          : quantity.kind == compare::QuantityKind::PowerAngle ? 1
                          : quantity.kind == compare::QuantityKind::CoastAngle ? 2
                                                                               : 3;
        return c.Combo1[size_t(combo)]->currentText().trimmed();
    }
    // The locking labels run against the order of the cases: power is 50, coast is 49.
    case compare::QuantityKind::PowerLocking:
        return c.Label2[50]->text();
    case compare::QuantityKind::CoastLocking:
        return c.Label2[49]->text();
    case compare::QuantityKind::Mod:
        return c.Combo2->currentText();
    case compare::QuantityKind::Chassis:
        return c.Combo3->currentText();
    case compare::QuantityKind::Formula:
        return c.Combo6->currentText().trimmed();
    }
    // A kind without a case gives an empty text, which does not match a row that has one.
    return QString();
}

} // namespace

class ChangeMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void marksWhatAnImportChanged()
    {
        FileWindow w;
        QVERIFY(marks(w.controls()).isEmpty());
        // Taken while nothing is marked, as the reference for the painted colours below.
        const QColor white = background(w.controls().Label1[0]);
        const QList<QRect> before = geometries(w.form());
        // Offsets 92 and 96 hold the LF and RF tire pressures. The rest stays at the default, so
        // the import may mark exactly two labels.
        const QString path = w.put("other.lo1", withFloat(withFloat(w.defaultBytes("67"), 92, 30.0f), 96, 30.0f));
        // The answer has to be queued before the trigger, because the dialog is asked for while
        // the action runs.
        w.dialogs().expectOpenFile(path);
        w.controls().MnuImportChassis->trigger();
        // Comparing the whole list also shows that no third control was marked.
        QCOMPARE(marks(w.controls()), QStringList({"Label1_0 | Was: 28 | LF Tire Pressure, psi, changed, was 28",
                                                   "Label1_1 | Was: 28 | RF Tire Pressure, psi, changed, was 28"}));
        // The tooltip alone is not enough: the mark must be painted, and Label1[4], which did not
        // change, must keep the unmarked colour.
        QVERIFY(background(w.controls().Label1[0]) != white);
        QCOMPARE(background(w.controls().Label1[4]), white);
        QCOMPARE(geometries(w.form()), before);
    }

    void marksFollowTheDifferentialAndTheRatios()
    {
        FileWindow w;
        QComboBox* differential = w.controls().Combo1[0];
        // Both old texts are read before the pick, since they are what the marks must quote
        // afterwards.
        const QString was = differential->currentText();
        const QString firstRatio = w.controls().Label2[42]->text();
        pick(differential, differential->currentIndex() + 1);
        // Looked up with contains and not as a whole list: a new differential ratio changes the
        // overall ratio of the other gears too.
        const QStringList found = marks(w.controls());
        QVERIFY(found.contains("Combo1_0 | Was: " + was + " | Differential Ratio, changed, was " + was));
        QVERIFY(
            found.contains("Label2_42 | Was: " + firstRatio + " | Gear 1 Overall Ratio, changed, was " + firstRatio));
        // The gear sets themselves did not change.
        QVERIFY(!w.controls().Label1[42]->toolTip().startsWith("Was: "));
        // Compared with its neighbour in the same group, an unmarked list of the same kind,
        // because a combo box need not have the background of a label.
        QVERIFY(background(differential) != background(w.controls().Combo1[1]));
    }

    void saveMovesTheBaseAndUndoBackClears()
    {
        FileWindow w;
        const QString path = w.put("race.lo1", w.defaultBytes("67"));
        w.open(path, FileWindow::ModYearAnswer{ModYearDialog::OldFormat, 0});
        // The bias goes from 55 to 56. Undo returns it to the base and clears the mark, redo
        // brings the mark back, and Save makes 56 the new base.
        w.controls().CmdInc[32]->click();
        QCOMPARE(marks(w.controls()), QStringList({"Label1_32 | Was: 55 | Front Brake Bias, %, changed, was 55"}));
        w.controls().MnuUndo->trigger();
        QVERIFY(marks(w.controls()).isEmpty());
        // The description must return to the plain caption; a leftover ", changed, was 55" would
        // still be read out by a screen reader.
        QCOMPARE(w.controls().Label1[32]->accessibleDescription(), QString("Front Brake Bias, %"));
        w.controls().MnuRedo->trigger();
        QCOMPARE(marks(w.controls()).size(), 1);
        w.controls().MnuSave->trigger(); // over its own file: no question
        QVERIFY(w.dialogs().verifyDone());
        QVERIFY(marks(w.controls()).isEmpty());
        // The same click again, now measured from the saved value: the mark quotes 56 and not the
        // 55 the file was opened with.
        w.controls().CmdInc[32]->click();
        QCOMPARE(marks(w.controls()), QStringList({"Label1_32 | Was: 56 | Front Brake Bias, %, changed, was 56"}));
    }

    void marksFollowTheUnits()
    {
        FileWindow w;
        // A mark has to exist before the units change, as the test is about its text being
        // rewritten.
        w.controls().CmdInc[0]->click();
        w.controls().OptUnits[1]->click();
        // The old value is converted as well: 28 psi is about 193.05 kPa, shown as 193.
        QCOMPARE(w.controls().Label1[0]->toolTip(), QString("Was: 193"));
    }

    void shownRowsReadAsTheLabels_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<bool>("fine");
        QTest::newRow("1967") << 0 << false << false;
        QTest::newRow("1969 metric fine") << 3 << true << true;
        QTest::newRow("GT metric") << 4 << true << false;
    }
    void shownRowsReadAsTheLabels()
    {
        QFETCH(int, mod);
        QFETCH(bool, metric);
        QFETCH(bool, fine);
        EditorWindow w({.mod = static_cast<int16_t>(mod)});
        // Units and the fine setting go in before the rows are computed, since shownOptions reads
        // them from the window's state.
        w.metric(metric);
        EditorWindow::setBox(w.controls().FineCheck, fine);
        const std::vector<compare::ShownValue> values =
            compare::shownValues(w.state().Document, shownOptions(w.state()));
        int compared = 0;
        for (const compare::ShownValue& value : values) {
            // A row names its quantity by index into windowQuantities, which tells the control to
            // read.
            const compare::Quantity& quantity = compare::windowQuantities()[size_t(value.quantity)];
            QCOMPARE(shownText(w.controls(), quantity), value.text);
            // Only slots and gears are checked for visibility. isVisibleTo asks whether the label
            // would show if the form did, so the form need not be on screen.
            if (quantity.kind == compare::QuantityKind::Slot || quantity.kind == compare::QuantityKind::Gear) {
                QWidget* label = w.controls().Label1[size_t(quantity.slot)];
                QCOMPARE(label->isVisibleTo(w.form.get()), value.shown);
            }
            ++compared;
        }
        // Without this count an empty or shortened list of rows would pass the loop unnoticed.
        QCOMPARE(compared, int(compare::windowQuantities().size()));
    }
};

TW_TEST(ChangeMarksTest)
#include "ChangeMarksTest.moc"
