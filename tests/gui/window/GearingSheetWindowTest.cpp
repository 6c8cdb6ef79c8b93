// The Gearing Sheet window beside the main window: opened from the Tools menu, a non-modal tool window
// that follows every change of the setup, undo and redo included, copies its table and closes with Escape;
// and the speed chart's tooltip under the pointer.
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/engine/SpeedBandsChart.h"
#include "core/gearing/GearingSheetText.h"
#include "gui/tools/GearingSheetModel.h"
#include "gui/tools/GearingSheetWindow.h"
#include "gui/ui/PictureArea.h"
#include "gui/window/ChartView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <functional>

namespace tw::test {

namespace {

using Action = std::function<void(EditorWindow&)>;

GearingSheetWindow* sheetOf(EditorWindow& w)
{
    w.controls().MnuGearingSheet->trigger();
    return w.form->findChild<GearingSheetWindow*>();
}

// The sheet as the core computes it for the document and units the main window now has.
QString expectedTable(EditorWindow& w)
{
    const FormState& s = w.state();
    return gearing::gearingSheetTable(gearing::computeGearingSheet(s.Document, s.UnitsIndex != 0), s.Locale);
}

} // namespace

class GearingSheetWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void toolsMenuOpensOneToolWindowBesideTheMainWindow()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        GearingSheetWindow* sheet = sheetOf(w);
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->parentWidget(), w.form.get());
        // A window of the program like any other, not one kept above the others; the user can size it.
        QCOMPARE(sheet->windowType(), Qt::Window);
        QVERIFY(sheet->minimumSize().height() < sheet->maximumSize().height());
        QVERIFY(!sheet->isModal());
        QCOMPARE(sheet->caption()->text(), QString("1967, Lotus 49-Ford V8 DFV, F1    Max RPM 9,400    Speeds in mph"));
        QCOMPARE(sheet->model().rowCount(), 5);
        QCOMPARE(sheet->model().index(0, gearing::TopSpeedColumn).data().toString(), QString("66.3"));
        QCOMPARE(sheet->tableText(), expectedTable(w));
        // The main window stays usable, and the menu brings the same window forward.
        w.up(42);
        QCOMPARE(sheetOf(w), sheet);
        QCOMPARE(w.form->findChildren<GearingSheetWindow*>().size(), 1);
    }

    void followsEveryChangeOfTheSetup_data()
    {
        QTest::addColumn<Action>("act");
        QTest::addColumn<bool>("restores"); // the sheet is back to what it was before the action
        QTest::newRow("gear set step") << Action([](EditorWindow& w) { w.up(42); }) << false;
        QTest::newRow("differential") << Action([](EditorWindow& w) { pick(w.controls().Combo1[0], 3); }) << false;
        QTest::newRow("units") << Action([](EditorWindow& w) { w.metric(true); }) << false;
        QTest::newRow("chassis, six gears") << Action([](EditorWindow& w) { pick(w.controls().Combo3, 1); }) << false;
        QTest::newRow("formula") << Action([](EditorWindow& w) { pick(w.controls().Combo6, 2); }) << false;
        QTest::newRow("mod") << Action([](EditorWindow& w) {
            pick(w.controls().Combo2, w.controls().Combo2->findText("1965"));
        }) << false;
        QTest::newRow("undo") << Action([](EditorWindow& w) {
            w.up(43);
            w.controls().MnuUndo->trigger();
        }) << true;
        QTest::newRow("redo") << Action([](EditorWindow& w) {
            w.up(43);
            w.controls().MnuUndo->trigger();
            w.controls().MnuRedo->trigger();
        }) << false;
    }
    void followsEveryChangeOfTheSetup()
    {
        QFETCH(Action, act);
        QFETCH(bool, restores);
        EditorWindow w({.chassis = 5});
        w.form->show();
        GearingSheetWindow* sheet = sheetOf(w);
        const QString before = sheet->tableText();
        const QString captionBefore = sheet->caption()->text();
        act(w);
        QCOMPARE(sheet->tableText(), expectedTable(w));
        QCOMPARE(sheet->tableText() == before, restores);
        QCOMPARE(sheet->caption()->text(), gearing::gearingSheetCaption(sheet->model().sheet(), w.state().Locale));
        if (restores)
            QCOMPARE(sheet->caption()->text(), captionBefore);
    }

    void gearStepShowsTheNewGearSetAndUndoTheOld()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        GearingSheetWindow* sheet = sheetOf(w);
        const auto cell = [sheet](int column) { return sheet->model().index(0, column).data().toString(); };
        QCOMPARE(cell(gearing::GearSetColumn), QString("12/35"));
        w.up(42); // gear set 20 -> 21 of "67 Gear Data.ini": 13/37, 2.846
        QCOMPARE(cell(gearing::GearSetColumn), QString("13/37"));
        QCOMPARE(cell(gearing::RatioColumn), QString("2.846"));
        w.controls().MnuUndo->trigger();
        QCOMPARE(cell(gearing::GearSetColumn), QString("12/35"));
        QCOMPARE(cell(gearing::RatioColumn), QString("2.917"));
    }

    void windowGrowsToShowEveryGear()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        GearingSheetWindow* sheet = sheetOf(w);
        const int height = sheet->height();
        pick(w.controls().Combo3, 1); // BRM P115: six gears
        QCOMPARE(sheet->model().rowCount(), 6);
        QTRY_VERIFY(sheet->height() > height);
        const QTableView* table = sheet->table();
        QVERIFY(table->rowViewportPosition(5) + table->rowHeight(5) <= table->viewport()->height());
    }

    void copyPutsTheWholeTableOnTheClipboard()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        GearingSheetWindow* sheet = sheetOf(w);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QClipboard* clipboard = QApplication::clipboard();
        QVERIFY(sheet->tableText().startsWith("Gear\tGear Set\tRatio\tOverall\tTop Speed\tBand\tShift At\tDrop To\t"
                                              "Speed At Shift\n1\t12/35\t"));

        clipboard->clear();
        sheet->findChild<QPushButton*>("GearingSheetCopy")->click();
        QCOMPARE(clipboard->text(), sheet->tableText());

        clipboard->clear();
        sheet->table()->setFocus();
        sheet->table()->setCurrentIndex(sheet->model().index(2, 2));
        QTest::keyClick(sheet->table(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), sheet->tableText());
    }

    void keyboardReachesTheButtonsAndEscapeCloses()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        GearingSheetWindow* sheet = sheetOf(w);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QCOMPARE(QApplication::focusWidget(), sheet->table());
        QTest::keyClick(sheet->table(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!sheet->isVisible());
        // Closed, it still follows nothing until it is opened again, and then shows the setup as it is.
        w.up(42);
        QCOMPARE(sheetOf(w), sheet);
        QCOMPARE(sheet->tableText(), expectedTable(w));
    }

    void speedChartToolTipNamesTheGearRowUnderThePointer()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        PictureArea* picture = w.controls().PictureChart2;
        const auto tipAt = [picture](QPoint at) {
            QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
            QApplication::sendEvent(picture, &help);
            return QToolTip::text();
        };
        // Gear 1's row is at the top of the chart's rows, 30 pixels (scaled) into the picture's inner area.
        const QPoint inRow1 = picture->contentsRect().topLeft() + QPoint(picture->width() / 2, 32);
        const std::optional<QString> expected = w.form->context().charts->speedChartTextAt(inRow1);
        QVERIFY(expected);
        QVERIFY2(QRegularExpression("^Gear 1, \\d+\\.\\d mph$").match(*expected).hasMatch(), qPrintable(*expected));
        QCOMPARE(tipAt(inRow1), *expected);
        QCOMPARE(tipAt(QPoint(2, 2)), engine::SpeedChartToolTip);
        QToolTip::hideText();
    }
};

TW_TEST(GearingSheetWindowTest)

} // namespace tw::test

#include "GearingSheetWindowTest.moc"
