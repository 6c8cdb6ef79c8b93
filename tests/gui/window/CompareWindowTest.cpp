// Compare With: the file picked and opened as Open opens it, the table of both setups with its marked
// differences and filter, the "This setup" column following edits, undo and redo, Use Other Value and Use
// All as one undo step each, takes refused by the current mod's limits, and files that give no window.
#include "FileWindow.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/compare/TakeValues.h"
#include "core/files/FileMessages.h"
#include "gui/tools/CompareWindow.h"
#include "gui/tools/ComparisonModel.h"
#include "gui/ui/FormControls.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FormState.h"
#include "gui/window/WindowHandlers.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

using namespace tw;
using namespace tw::test;

namespace {

// Gives the window only when there is exactly one, so a second window left open by mistake shows
// up as null.
CompareWindow* compareWindow(FileWindow& w)
{
    const QList<CompareWindow*> windows = w.form().findChildren<CompareWindow*>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

// Compare With on a file the user picks, answering the mod-year question when one is given.
CompareWindow* compareWith(FileWindow& w, const QString& path, std::optional<FileWindow::ModYearAnswer> modYear)
{
    // The answers are queued in the order they are asked for, the file first and then the year,
    // and both before the trigger that uses them.
    w.dialogs().expectOpenFile(path);
    if (modYear)
        w.dialogs().expectModYear(modYear->dialog, modYear->choice);
    w.controls().MnuCompare->trigger();
    return compareWindow(w);
}

// The source row of a caption in the window's table.
int rowOf(CompareWindow& window, const QString& caption)
{
    // Takes the first row with exactly this caption, unit included, or -1 when there is none.
    const auto& rows = window.model()->comparison().rows;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].caption == caption)
            return static_cast<int>(i);
    return -1;
}

QString cell(CompareWindow& window, const QString& caption, int column, int role = Qt::DisplayRole)
{
    // A caption that is not in the table gives an invalid index and so an empty text, which fails
    // the comparison in the calling test.
    return window.model()->index(rowOf(window, caption), column).data(role).toString();
}

void select(CompareWindow& window, const QString& caption)
{
    QTableView* table = window.table();
    const QModelIndex index = table->model()->index(rowOf(window, caption), 0); // the filter shows every row
    // Replaces the selection with the whole row, which is what the Use Other Value button works
    // on.
    table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QUndoStack& history(FileWindow& w)
{
    return w.form().history().stack();
}

// Captions carry the unit, so this one finds its row only while the window shows psi.
const QString Pressure = QStringLiteral("LF Tire Pressure, psi");
const QString Steering = QStringLiteral("Steering Ratio");
const FileWindow::ModYearAnswer Old1967{ModYearDialog::OldFormat, 0};
const QString OtherName = "other." + catalogue::chassisCode(0, 0) + "1";

} // namespace

class CompareWindowTest : public QObject
{
    Q_OBJECT

    // The 1967 default with two values changed: LF tire pressure 30 (28 in the default), steering 12 (14);
    // named for the car the window shows.
    static QString otherFile(FileWindow& w, float pressure = 30.0f)
    {
        // Offset 92 is the pressure and 252 the steering ratio. With any pressure that does not
        // show as 28, exactly two rows differ.
        return w.put(OtherName, withFloat(withFloat(w.defaultBytes("67"), 92, pressure), 252, 12.0f));
    }

private slots:
    void showsBothSetupsAndMarksWhatDiffers()
    {
        FileWindow w;
        // A copy to hold against the state afterwards: comparing must neither edit the setup nor
        // add an undo step.
        const SetupDocument before = w.state().Document;
        CompareWindow* window = compareWith(w, otherFile(w), Old1967);
        // The pointer is tested first, so a missing window fails here and is not dereferenced.
        QVERIFY(window && window->isVisible());
        QVERIFY(w.dialogs().verifyDone());
        // Open's dialog, and nothing of the setup being edited changed.
        const FileDialogRequest open = w.handlers().opening.openRequest();
        // Compare With must ask with the same filter and starting name as Open would at this
        // moment.
        QCOMPARE(w.dialogs().fileRequests.last().filter, open.filter);
        QCOMPARE(w.dialogs().fileRequests.last().initialName, open.initialName);
        QVERIFY(w.state().Document == before);
        QCOMPARE(int(history(w).count()), 0);

        QCOMPARE(window->windowTitle(), "Compare - " + OtherName);
        QStringList headers;
        for (int column = 0; column < ComparisonModel::ColumnCount; ++column)
            headers << window->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, QStringList({"Quantity", "This setup", OtherName, "Difference"}));
        const int rows = window->model()->rowCount();
        // The total comes from the model, so the text stays right when quantities are added; only
        // the 2 is fixed.
        QCOMPARE(window->countLabel()->text(), QString("2 of %1 values differ").arg(rows));

        QCOMPARE(cell(*window, Pressure, ComparisonModel::MineColumn), QString("28"));
        QCOMPARE(cell(*window, Pressure, ComparisonModel::OtherColumn), QString("30"));
        // The difference is the other value minus this one, with its sign: 30 - 28 = +2.
        QCOMPARE(cell(*window, Pressure, ComparisonModel::DifferenceColumn), QString("+2"));
        // The accessible text says in words what bold type and colour say to the eye.
        QCOMPARE(cell(*window, Pressure, 0, Qt::AccessibleTextRole), Pressure + ", differs");
        const QModelIndex differing = window->model()->index(rowOf(*window, Pressure), 1);
        QVERIFY(differing.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(differing.data(Qt::ForegroundRole).isValid());
        // An equal row returns nothing for font and colour, which leaves the view's own defaults,
        // and its accessible text is the bare caption.
        const QModelIndex same = window->model()->index(rowOf(*window, "LF Wheel Rate, lbs/in"), 0);
        QVERIFY(!same.data(Qt::FontRole).isValid() && !same.data(Qt::ForegroundRole).isValid());
        QCOMPARE(same.data(Qt::AccessibleTextRole).toString(), QString("LF Wheel Rate, lbs/in"));

        // The filter leaves the two differing rows in table order, so steering comes second.
        // Clicking again brings back the full count.
        window->onlyDifferences()->click();
        QCOMPARE(window->table()->model()->rowCount(), 2);
        QCOMPARE(window->table()->model()->index(1, 0).data().toString(), Steering);
        window->onlyDifferences()->click();
        QCOMPARE(window->table()->model()->rowCount(), rows);
    }

    void followsEveryEditUndoAndRedo()
    {
        FileWindow w;
        CompareWindow* window = compareWith(w, otherFile(w), Old1967);
        // Selected before the edits, because rebuilding the table on an edit would clear the
        // selection; it has to survive the update.
        select(*window, Steering);
        w.controls().CmdInc[0]->click();
        QCOMPARE(cell(*window, Pressure, ComparisonModel::MineColumn), QString("29"));
        // Only this side moved: 30 - 29 = +1.
        QCOMPARE(cell(*window, Pressure, ComparisonModel::DifferenceColumn), QString("+1"));
        // The cells changed under the selection, which stays.
        QCOMPARE(window->table()->selectionModel()->selectedRows().size(), 1);
        w.controls().MnuUndo->trigger();
        QCOMPARE(cell(*window, Pressure, ComparisonModel::MineColumn), QString("28"));
        w.controls().MnuRedo->trigger();
        QCOMPARE(cell(*window, Pressure, ComparisonModel::MineColumn), QString("29"));
        w.controls().OptUnits[1]->click();
        // Finding the row by its kPa caption shows that captions follow the units too. The other
        // value is converted like this one: 30 psi is about 206.8 kPa, shown as 207.
        QCOMPARE(cell(*window, "LF Tire Pressure, kPa", ComparisonModel::OtherColumn), QString("207"));
    }

    void useOtherValueAndUseAllAreOneUndoStepEach()
    {
        FileWindow w;
        CompareWindow* window = compareWith(w, otherFile(w), Old1967);
        // With no row selected there is nothing to take, so the button is off until the next line
        // selects one.
        QVERIFY(!window->useOtherButton()->isEnabled());
        select(*window, Pressure);
        QVERIFY(window->useOtherButton()->isEnabled());
        window->useOtherButton()->click();
        QCOMPARE(w.controls().Label1[0]->text(), QString("30"));
        // Only the selected row is taken: steering keeps 14 and remains the one difference.
        QCOMPARE(w.controls().Label1[31]->text(), QString("14"));
        QCOMPARE(window->model()->comparison().differing, 1);
        // The undo text names the quantity without its unit.
        QCOMPARE(w.controls().MnuUndo->text(), QString("&Undo Use Other Value: LF Tire Pressure"));

        // A double-click takes its row.
        const QModelIndex steeringCell = window->table()->model()->index(rowOf(*window, Steering), 1);
        // The row must be scrolled into view before its rectangle is read, or the click could land
        // outside the viewport.
        window->table()->scrollTo(steeringCell);
        const QRect steering = window->table()->visualRect(steeringCell);
        // As a mouse does it: the first click's press and release, then the second press as a double-click.
        QTest::mouseClick(window->table()->viewport(), Qt::LeftButton, {}, steering.center());
        QTest::mouseDClick(window->table()->viewport(), Qt::LeftButton, {}, steering.center());
        QCOMPARE(w.controls().Label1[31]->text(), QString("12"));
        QCOMPARE(window->model()->comparison().differing, 0);
        // With both values taken no difference is left, and Use All has nothing to do.
        QVERIFY(!window->useAllButton()->isEnabled());

        // Two undos for two takes, each of which was a step of its own.
        w.controls().MnuUndo->trigger();
        w.controls().MnuUndo->trigger();
        QCOMPARE(window->model()->comparison().differing, 2);
        // The index is compared and not the count: the two undone steps are still on the stack,
        // and a new step discards them, so the count would fall from 2 to 1.
        const int step = history(w).index();
        window->useAllButton()->click();
        QCOMPARE(window->model()->comparison().differing, 0);
        QCOMPARE(history(w).index(), step + 1);
        QCOMPARE(w.controls().MnuUndo->text(), QString("&Undo Use All"));
        // A single undo gives back both values, which shows that Use All was one step.
        w.controls().MnuUndo->trigger();
        QCOMPARE(window->model()->comparison().differing, 2);
        QCOMPARE(w.controls().Label1[0]->text(), QString("28"));
        QVERIFY(w.dialogs().messages.isEmpty());
    }

    void takeOutsideTheLimitsChangesNothing()
    {
        FileWindow w;
        // A pressure of 60 psi is outside the limits of the current mod, while the steering ratio
        // of 12 is inside them.
        CompareWindow* window = compareWith(w, otherFile(w, 60.0f), Old1967);
        const SetupDocument before = w.state().Document;
        // Use All takes all or nothing: one refused value also holds back the steering ratio,
        // which stays at 14 below.
        window->useAllButton()->click();
        QCOMPARE(w.dialogs().messages.size(), 1);
        // The message has a line for each refused value, its caption and the value, and does not
        // list values that would have been accepted.
        QVERIFY(w.dialogs().messages[0].text.contains("\nLF Tire Pressure, psi: 60"));
        QVERIFY(!w.dialogs().messages[0].text.contains(Steering));
        QVERIFY(w.state().Document == before);
        QCOMPARE(int(history(w).count()), 0);
        QCOMPARE(w.controls().Label1[31]->text(), QString("14"));
    }

    void anotherModIsComparedAndTakesObeyThisMod()
    {
        FileWindow w;
        const QString path = w.put("other.lo1", w.defaultBytes("69"));
        CompareWindow* window = compareWith(w, path, FileWindow::ModYearAnswer{ModYearDialog::NewFormat, 3});
        QVERIFY(window);
        QCOMPARE(cell(*window, "Mod", ComparisonModel::OtherColumn), QString("1969"));
        // The current setup shows no rear wing, so its cell has the placeholder text and the row
        // cannot be taken, although the other file has a value there.
        QCOMPARE(cell(*window, "Rear Wing, deg", ComparisonModel::MineColumn), compare::NotShownText);
        QVERIFY(!compare::isTakeable(window->model()->comparison().rows[size_t(rowOf(*window, "Rear Wing, deg"))]));
        // The 1969 gear sets are not in the 1967 gear table.
        window->useAllButton()->click();
        QCOMPARE(w.dialogs().messages.size(), 1);
        QVERIFY(w.dialogs().messages[0].text.contains("\nGear 1: "));
        // The refused gear sets stop the whole take, so the pressure is still 28 and not the other
        // file's 27.
        QCOMPARE(w.controls().Label1[0]->text(), QString("28"));
        // A value inside this mod's limits is taken.
        select(*window, Pressure);
        // Calls the window's method directly, without the button. Taken alone, the pressure does
        // not meet the refused gears and goes through.
        window->useOtherValue();
        QCOMPARE(w.controls().Label1[0]->text(), QString("27"));
    }

    void noWindowForAFileThatDoesNotOpen()
    {
        FileWindow w;
        // No year is queued, because the bytes are refused as a setup before the question could
        // come up.
        compareWith(w, w.put("bad.lo1", "no setup"), std::nullopt);
        QCOMPARE(w.dialogs().messageTexts(), QStringList({fileops::messages::NotASetupFile}));
        QVERIFY(!compareWindow(w));
        // Closing the mod-year question cancels without a word.
        compareWith(w, otherFile(w), FileWindow::ModYearAnswer{ModYearDialog::OldFormat, std::nullopt});
        QVERIFY(!compareWindow(w));
        w.dialogs().expectOpenFileCancelled();
        w.controls().MnuCompare->trigger();
        QVERIFY(!compareWindow(w));
        // The one message is still that of the bad file: neither closing the question nor
        // cancelling the file dialog added another.
        QCOMPARE(w.dialogs().messages.size(), 1);
        QVERIFY(w.dialogs().verifyDone());
    }
};

TW_TEST(CompareWindowTest)
#include "CompareWindowTest.moc"
