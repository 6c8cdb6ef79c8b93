// A click with every tool window beside the main window: the compare window, the gearing sheet and the
// setup library open, change marks shown, status line and notes line followed. A step click, a gear-set
// click with its speed bands chart, and, for scripts/bench_table.py to count under strace, a run of step
// clicks between two marker calls that must make no file-system call.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"

#include "gui/tools/CompareWindow.h"
#include "gui/tools/GearingSheetWindow.h"
#include "gui/tools/SetupLibraryWindow.h"
#include "gui/ui/FormControls.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <unistd.h>

using namespace tw;
using namespace tw::test;

namespace {

struct AllOpen
{
    FormHarness h;
    AllOpen()
    {
        h.saveChoices({});
        h.start();
        h.form->show();
        const QString other =
            h.installation.putSetup("Ann", "Monza", "x.be1", h.program.read("66 Tunewright Default.kvdef"));
        h.dialogs.expectOpenFile(other);
        h.controls().MnuCompare->trigger();
        h.controls().MnuGearingSheet->trigger();
        h.controls().MnuSetupLibrary->trigger();
        auto* library = h.form->findChild<SetupLibraryWindow*>();
        QTRY_VERIFY(library && !library->scanner().isScanning());
        // A change since the setup was opened, so that marks are shown.
        h.controls().CmdInc[0]->click();
    }
    bool allOpen() const
    {
        return h.form->findChild<CompareWindow*>() && h.form->findChild<GearingSheetWindow*>() &&
               h.form->findChild<SetupLibraryWindow*>();
    }
    void clickBackAndForth(int slot, bool& up)
    {
        (up ? h.controls().CmdInc[size_t(slot)] : h.controls().CmdDec[size_t(slot)])->click();
        up = !up;
    }
};

} // namespace

class ShownBench : public QObject
{
    Q_OBJECT

private slots:
    void stepClickWithToolWindowsOpen()
    {
        AllOpen w;
        QVERIFY(w.allOpen());
        bool up = true;
        QBENCHMARK
        {
            w.clickBackAndForth(4, up);
        }
    }

    void gearSetClickWithChartAndToolWindows()
    {
        AllOpen w;
        QVERIFY(w.allOpen());
        bool up = true;
        QBENCHMARK
        {
            w.clickBackAndForth(42, up);
        }
    }

    // Not timed: the markers bracket 100 step clicks for the strace count.
    void fileSystemCallsOfStepClicks()
    {
        AllOpen w;
        QVERIFY(w.allOpen());
        bool up = true;
        w.clickBackAndForth(4, up);
        access("/tw-bench-mark-begin", F_OK);
        for (int i = 0; i < 100; ++i)
            w.clickBackAndForth(4, up);
        access("/tw-bench-mark-end", F_OK);
    }
};

TW_TEST(ShownBench)
#include "shown_bench.moc"
