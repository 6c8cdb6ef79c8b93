/*
 * Drives selectEntry, showText, setCheck and selectOption against real Qt widgets and records
 * which signals reach the listeners attached to them. Qt emits activated and clicked for user
 * actions, while currentIndexChanged and toggled follow the value, so the tests can tell a handler
 * run from a mere change of value. Listeners are attached after the starting state is set, which
 * keeps the setup out of the counts.
 */
#include "common/TestRegistry.h"

#include "core/platform/Errors.h"
#include "gui/ui/ControlHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

using namespace tw;

// The program's own setting of a control runs the user-action handler exactly once and nothing that
// hangs on the change signals.
class ControlHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void selectEntryRunsTheHandlerOnce_data();
    void selectEntryRunsTheHandlerOnce();
    void selectEntryOutsideTheListChangesNothing();
    void showTextSelectsOnlyExactText();
    void setCheckRunsTheHandlerOnce();
    void selectOptionRunsTheHandlerOnce();
};

namespace {

// The list keeps one entry per signal, so a handler run twice shows as two indexes. The lambdas
// write through this, so a copied trace would record nothing.
struct ComboTrace
{
    QList<int> activated;
    int changed = 0;
    explicit ComboTrace(QComboBox& combo)
    {
        QObject::connect(&combo, &QComboBox::activated, [this](int index) { activated << index; });
        QObject::connect(&combo, &QComboBox::currentIndexChanged, [this] { ++changed; });
    }
};

} // namespace

void ControlHelpersTest::selectEntryRunsTheHandlerOnce_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("handled");
    QTest::newRow("another entry") << 0 << 2 << QList<int>{2};
    // Entry 1 is already current, so no change of index could trigger the handler here; it must
    // still run, once, with 1.
    QTest::newRow("the entry already shown") << 1 << 1 << QList<int>{1};
    // Index -1 is valid and leaves the combo without a current entry, but no handler runs for it.
    QTest::newRow("clear") << 1 << -1 << QList<int>{};
}

void ControlHelpersTest::selectEntryRunsTheHandlerOnce()
{
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(QList<int>, handled);
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(start);
    ComboTrace trace(combo);
    selectEntry(&combo, index);
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(trace.activated, handled);
    QCOMPARE(trace.changed, 0);
}

void ControlHelpersTest::selectEntryOutsideTheListChangesNothing()
{
    QComboBox combo;
    combo.addItems({"F1", "F2", "F3"});
    combo.setCurrentIndex(1);
    ComboTrace trace(combo);
    // With three entries, 3 is one past the last index and -2 is one below the -1 that means
    // clear.
    QVERIFY_THROWS_EXCEPTION(RangeError, selectEntry(&combo, 3));
    QVERIFY_THROWS_EXCEPTION(RangeError, selectEntry(&combo, -2));
    QCOMPARE(combo.currentIndex(), 1);
    QVERIFY(trace.activated.isEmpty());
}

void ControlHelpersTest::showTextSelectsOnlyExactText()
{
    QComboBox combo;
    combo.addItems({"Monza", "Spa"});
    ComboTrace trace(combo);
    // Adding items to the empty combo has already selected entry 0, so a failed match must leave
    // "Monza" current. Differing case and a trailing blank both count as no match.
    QVERIFY(!showText(&combo, "spa"));
    QVERIFY(!showText(&combo, "Spa "));
    QCOMPARE(combo.currentIndex(), 0);
    QVERIFY(trace.activated.isEmpty());
    QVERIFY(showText(&combo, "Spa"));
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(trace.activated, QList<int>{1});
}

void ControlHelpersTest::setCheckRunsTheHandlerOnce()
{
    QCheckBox box;
    QList<bool> clicks;
    int toggles = 0;
    connect(&box, &QCheckBox::clicked, [&](bool checked) { clicks << checked; });
    connect(&box, &QCheckBox::toggled, [&] { ++toggles; });
    setCheck(&box, true);
    setCheck(&box, true); // setting the same value still runs the handler
    setCheck(&box, false);
    QCOMPARE(clicks, (QList<bool>{true, true, false}));
    // The state really changed twice, off to on and on to off, yet toggled stays silent.
    QCOMPARE(toggles, 0);
    QVERIFY(!box.isChecked());
}

void ControlHelpersTest::selectOptionRunsTheHandlerOnce()
{
    QWidget parent;
    auto* english = new QRadioButton("English", &parent);
    auto* metric = new QRadioButton("Metric", &parent);
    // Radio buttons with the same parent exclude each other without a QButtonGroup, so checking
    // metric unchecks this one, and that must not count as a click on it.
    english->setChecked(true);
    int englishClicks = 0, metricClicks = 0;
    connect(english, &QRadioButton::clicked, [&] { ++englishClicks; });
    connect(metric, &QRadioButton::clicked, [&] { ++metricClicks; });
    selectOption(metric);
    QVERIFY(metric->isChecked());
    QVERIFY(!english->isChecked());
    QCOMPARE(metricClicks, 1);
    QCOMPARE(englishClicks, 0);
}

TW_TEST(ControlHelpersTest)
#include "ControlHelpersTest.moc"
