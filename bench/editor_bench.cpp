// The cost of a user's click on the editor's buttons, everything it rewrites included.
#include "common/TestRegistry.h"
#include "editor/WindowActions.h"

#include <QTest>

using namespace tw;
using namespace tw::test;

class EditorBench : public QObject
{
    Q_OBJECT

private slots:
    // A tyre pressure: its own label, then the twin rule's copy and label.
    void stepButtonClick()
    {
        EditorWindow w;
        w.form->show();
        w.setRow(0, 500.f, 0.f, 1000.f, 1.f, 0.5f);
        bool up = true;
        QBENCHMARK
        {
            up ? w.up(0) : w.down(0);
            up = !up;
        }
    }

    // A gear set: gear label, overall ratio and the speed bands chart redrawn.
    void gearSetClick()
    {
        EditorWindow w;
        w.form->show();
        w.setRow(42, 40.f, 0.f, 89.f, 1.f, 1.f);
        bool up = true;
        QBENCHMARK
        {
            up ? w.up(42) : w.down(42);
            up = !up;
        }
    }
};

TW_TEST(EditorBench)
#include "editor_bench.moc"
