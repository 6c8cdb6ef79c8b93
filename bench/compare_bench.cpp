// What the compare window and the change marks add to a step click: both refreshed from the document
// (every shown value of the setup, of its base and of the other file formatted and compared, the cells
// and the marks rewritten), and the whole click with both following it.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"

#include "gui/tools/CompareWindow.h"
#include "gui/ui/FormControls.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace tw;
using namespace tw::test;

class CompareBench : public QObject
{
    Q_OBJECT

    struct Window
    {
        FormHarness h;
        CompareWindow* compare = nullptr;
        Window()
        {
            h.saveChoices({});
            h.start();
            h.form->show();
            const QString other =
                h.installation.putSetup("Ann", "Monza", "x.be1", h.program.read("66 Tunewright Default.kvdef"));
            h.dialogs.expectOpenFile(other);
            h.controls().MnuCompare->trigger();
            compare = h.form->findChild<CompareWindow*>();
            // A change since the setup was opened, so that marks are shown.
            h.controls().CmdInc[0]->click();
        }
    };

private slots:
    void refreshCompareAndMarksAfterAStep()
    {
        Window w;
        QVERIFY(w.compare);
        QBENCHMARK
        {
            emit w.h.form->documentShown(w.h.form->shownSetup());
        }
    }

    void stepClickWithCompareOpen()
    {
        Window w;
        bool up = true;
        QBENCHMARK
        {
            (up ? w.h.controls().CmdInc[4] : w.h.controls().CmdDec[4])->click();
            up = !up;
        }
    }
};

TW_TEST(CompareBench)
#include "compare_bench.moc"
