// The cost of Open and Save as the user runs them on a whole window, every refresh they trigger included.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"

#include "gui/window/FormState.h"
#include "gui/window/WindowHandlers.h"

#include <QTest>

using namespace tw;
using namespace tw::test;

class FileOpsBench : public QObject
{
    Q_OBJECT

    struct Window
    {
        FormHarness h;
        QString path;
        Window()
        {
            h.saveChoices({});
            h.start();
            h.form->show();
            // A 1966 file by its name: no mod-year dialog, and the first open switches the mod.
            path = h.installation.putSetup("Bob", "Spa", "x.be1", h.program.read("66 Tunewright Default.kvdef"));
        }
        WindowHandlers& handlers() { return h.form->handlers(); }
    };

private slots:
    // Read, detect, load the mod's data files, decode, refill every list, rewrite every label, redraw
    // both charts.
    void open()
    {
        Window w;
        QBENCHMARK
        {
            w.h.dialogs.expectOpenFile(w.path);
            w.handlers().opening.MnuOpen_Click();
        }
        QCOMPARE(w.h.state().Document.SetupFileName, QString("x.be1"));
        QVERIFY(w.h.dialogs.verifyDone());
    }

    // Refresh the ratios, encode, write the file through a temporary and a rename.
    void save()
    {
        Window w;
        w.h.dialogs.expectOpenFile(w.path);
        w.handlers().opening.MnuOpen_Click();
        QBENCHMARK
        {
            w.h.dialogs.expectQuestion(true);
            w.handlers().saving.MnuSave_Click();
        }
        QVERIFY(!w.h.state().Document.isModified());
        QVERIFY(w.h.dialogs.verifyDone());
    }
};

TW_TEST(FileOpsBench)
#include "fileops_bench.moc"
