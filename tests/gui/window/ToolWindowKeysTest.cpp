// The keys of the windows beside the main window: Ctrl+W closes each, F1 opens the manual at its own
// section, Ctrl+C in the compare window copies the selected rows, Down leaves the library's search for
// its list.
#include "FileWindow.h"

#include "common/TestRegistry.h"
#include "core/catalogue/ModCatalogue.h"
#include "gui/tools/CompareWindow.h"
#include "gui/tools/ComparisonModel.h"
#include "gui/tools/GearingSheetWindow.h"
#include "gui/tools/SetupLibraryWindow.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/FrmHelp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace tw;
using namespace tw::test;

namespace {

// The answers to the file and mod year dialogs are queued first, because the menu action asks for
// them while trigger() runs. The result is null if no compare window came up, so callers check it
// before use.
CompareWindow* compareWith(FileWindow& w, const QString& path)
{
    w.dialogs().expectOpenFile(path);
    w.dialogs().expectModYear(ModYearDialog::OldFormat, 0);
    w.controls().MnuCompare->trigger();
    return w.form().findChild<CompareWindow*>();
}

// The 1967 default with the LF tire pressure at 30 psi (28 in the default).
QString otherFile(FileWindow& w)
{
    // The chassis code becomes part of the file name, and the compare window shows that name as a
    // column header: "other.bb1" in the copy test.
    return w.put("other." + catalogue::chassisCode(0, 0) + "1", withFloat(w.defaultBytes("67"), 92, 30.0f));
}

// Activation is only a request to the window system, so the helper waits for it. Without an active
// window, focus and shortcuts would not work reliably.
void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

// Each test opens a main window, brings up a tool window through its menu, makes it active and
// sends real key events. What it then checks is the visible result: the clipboard, the manual's
// current section, the focus or the window being gone.
class ToolWindowKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void copyTakesTheSelectedRowsWithTheHeader()
    {
        FileWindow w;
        CompareWindow* window = compareWith(w, otherFile(w));
        QVERIFY(window);
        QTableView* table = window->table();
        const auto& rows = window->model()->comparison().rows;
        QVERIFY(rows.size() > 3);
        // Selected bottom row first, to show that the copy follows the table's order and not the
        // order of selection: row 0 must still come out before row 2.
        for (int row : {2, 0})
            table->selectionModel()->select(table->model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        activate(window);
        table->setFocus();
        // Emptied so that text left by an earlier copy cannot satisfy the checks.
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 4); // header, two rows, the end of the last line
        QCOMPARE(lines[0], QString("Quantity\tThis setup\tother.bb1\tDifference"));
        // The difference is the other setup minus this one: 30 - 28 = +2.
        QCOMPARE(lines[1], QString("LF Tire Pressure, psi\t28\t30\t+2"));
        QCOMPARE(lines[2].section('\t', 0, 0), rows[2].caption);
        QCOMPARE(lines[3], QString());
        QVERIFY(w.dialogs().verifyDone());
    }

    void f1OpensTheWindowsSectionAndCtrlWClosesIt()
    {
        FileWindow w;
        CompareWindow* compare = compareWith(w, otherFile(w));
        w.controls().MnuGearingSheet->trigger();
        QWidget* gearing = w.form().findChild<GearingSheetWindow*>();
        const std::pair<QWidget*, QString> windows[] = {{compare, "COMPARE WITH"}, {gearing, "GEARING SHEET"}};
        for (const auto& [window, section] : windows) {
            QVERIFY(window);
            activate(window);
            QTest::keyClick(window, Qt::Key_F1);
            FrmHelp* help = FrmHelp::openInstance();
            QVERIFY(help && help->Contents->currentItem());
            QCOMPARE(help->Contents->currentItem()->text(0), section);
            help->close();
            // The next round looks up the open manual again, so this one must be gone first or its
            // old section could be read.
            QTRY_VERIFY(!FrmHelp::openInstance());

            // The manual took over as the active window, so the tool window needs activating again
            // before Ctrl+W.
            activate(window);
            // Closing may delete the window or only hide it. QPointer turns null on deletion, so
            // both endings can be tested without touching a dead object.
            const QPointer<QWidget> alive(window);
            QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
            QTRY_VERIFY(!alive || !alive->isVisible());
        }
        QVERIFY(w.dialogs().verifyDone());
    }

    void downLeavesTheLibrarySearchForItsList()
    {
        FileWindow w;
        w.put("fast.lo1", w.defaultBytes("67"));
        w.put("race.be1", w.defaultBytes("66"), "Bob", "Spa");
        w.controls().MnuSetupLibrary->trigger();
        auto* library = w.form().findChild<SetupLibraryWindow*>();
        QVERIFY(library);
        // The files are scanned in the background. Both waits are needed before the key is sent,
        // since Down needs a filled list to reach row 0.
        QTRY_VERIFY(!library->scanner().isScanning());
        QTRY_COMPARE(library->List->model()->rowCount(), 2);
        activate(library);
        library->Search->setFocus();
        QTest::keyClick(library->Search, Qt::Key_Down);
        QVERIFY(library->List->hasFocus());
        QCOMPARE(library->List->currentIndex().row(), 0);
        QTest::keyClick(library, Qt::Key_W, Qt::ControlModifier);
        // Looked up afresh each time, because the library pointer may be dangling once the window
        // has closed.
        QTRY_VERIFY(!w.form().findChild<SetupLibraryWindow*>() ||
                    !w.form().findChild<SetupLibraryWindow*>()->isVisible());
    }
};

TW_TEST(ToolWindowKeysTest)
#include "ToolWindowKeysTest.moc"
