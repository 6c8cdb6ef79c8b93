// The cost of one frame while the user drags the window's edge at 1920 x 1080: every control moved and
// re-fonted from its design, both charts drawn again at the new size, and the window painted.
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include "gui/ui/FormControls.h"
#include "gui/ui/ScaledArea.h"

#include <QTest>

using namespace tw;
using namespace tw::test;

class WindowBench : public QObject
{
    Q_OBJECT

private slots:
    // Two sizes a pixel apart around the client area of a maximised 1920 x 1080 window, so every frame
    // changes the factor.
    void resizeFrame()
    {
        EditorWindow w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        ScaledArea& area = *w.controls().scaledArea;
        const QSize sizes[2] = {QSize(1920, 1010), QSize(1919, 1009)};
        int frame = 0;
        QBENCHMARK
        {
            area.resize(sizes[frame++ % 2]);
            w.form->repaint();
        }
    }
};

TW_TEST(WindowBench)
#include "window_bench.moc"
