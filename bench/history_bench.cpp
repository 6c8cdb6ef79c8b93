// The undo history's costs: undo and redo of a mod change with the whole window rendered, a step click
// with its undo step, and the memory 10,000 step clicks keep in the history.
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include "gui/window/DocumentHistory.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>
#include <QUndoStack>
#include <malloc.h>

using namespace tw;
using namespace tw::test;

class HistoryBench : public QObject
{
    Q_OBJECT

private slots:
    // Each figure is the median of many single undos or redos, so the two are told apart.
    void modChange_data()
    {
        QTest::addColumn<bool>("undo");
        QTest::newRow("undoModChange") << true;
        QTest::newRow("redoModChange") << false;
    }
    void modChange()
    {
        QFETCH(bool, undo);
        EditorWindow w;
        w.form->show();
        pick(w.controls().Combo2, w.controls().Combo2->findText("1969"));
        QList<qint64> times;
        QElapsedTimer timer;
        for (int i = 0; i < 60; ++i) {
            timer.start();
            w.controls().MnuUndo->trigger();
            const qint64 undone = timer.nsecsElapsed();
            timer.start();
            w.controls().MnuRedo->trigger();
            times << (undo ? undone : timer.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        QTest::setBenchmarkResult(times[times.size() / 2] / 1e6, QTest::WalltimeMilliseconds);
    }

    void stepClickWithUndoStep()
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
        QVERIFY(w.form->history().stack().count() > 0);
    }

    void historyOf10000Steps()
    {
        EditorWindow w;
        w.setRow(0, 5000.f, 0.f, 20000.f, 1.f, 0.5f);
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 10000; ++i)
            w.up(0);
        const size_t after = mallinfo2().uordblks;
        QCOMPARE(w.form->history().stack().count(), 10000);
        QTest::setBenchmarkResult(qreal(after - before), QTest::BytesAllocated);
    }
};

TW_TEST(HistoryBench)
#include "history_bench.moc"
