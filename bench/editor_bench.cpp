// The cost of a user's click on the editor's buttons, everything it rewrites included.
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include <QTest>

using namespace tw;
using namespace tw::test;

class EditorBench : public QObject
{
    Q_OBJECT

private slots:
    // A tyre pressure: its own label, then the twin rule's copy and label. A gear set: gear label,
    // overall ratio and the speed bands chart redrawn.
    void click_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<float>("current");
        QTest::addColumn<float>("maximum");
        QTest::newRow("stepButtonClick") << 0 << 500.f << 1000.f;
        QTest::newRow("gearSetClick") << 42 << 40.f << 89.f;
    }
    void click()
    {
        QFETCH(int, slot);
        QFETCH(float, current);
        QFETCH(float, maximum);
        EditorWindow w;
        w.form->show();
        w.setRow(slot, current, 0.f, maximum, 1.f, slot == 0 ? 0.5f : 1.f);
        bool up = true;
        QBENCHMARK
        {
            up ? w.up(slot) : w.down(slot);
            up = !up;
        }
    }
};

TW_TEST(EditorBench)
#include "editor_bench.moc"
