// Recomputing the gearing sheet after a gear-set click: what the open sheet window does when the main
// window reports the new setup (the sheet computed, the table and the line above it rewritten). The click
// itself, measured in the editor benchmark, is not counted: each round puts back the setup before or
// after a real click.
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include "gui/tools/GearingSheetWindow.h"

#include <QAction>
#include <QTest>

using namespace tw;
using namespace tw::test;

class GearingBench : public QObject
{
    Q_OBJECT

private slots:
    void sheetAfterGearSetClick()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        w.controls().MnuGearingSheet->trigger();
        auto* sheet = w.form->findChild<GearingSheetWindow*>();
        QVERIFY(sheet && sheet->isVisible());
        const SetupDocument before = w.state().Document;
        w.up(42);
        const SetupDocument after = w.state().Document;
        bool clicked = false;
        QBENCHMARK
        {
            clicked = !clicked;
            w.state().Document = clicked ? after : before;
            sheet->refresh();
        }
    }
};

TW_TEST(GearingBench)
#include "gearing_bench.moc"
