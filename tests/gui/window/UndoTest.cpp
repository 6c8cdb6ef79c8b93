// Undo and redo of every kind of user action, each checked by comparing everything the window shows
// (values, lists, selections, gear rows, wings, charts, title) before the action and after its undo; and
// the history's edges: redo gone after a new edit, a new history after Open, the unsaved mark after save,
// edit and undo back.
#include "FileWindow.h"
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/FormControls.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QUndoStack>
#include <functional>

namespace tw::test {

namespace {

using Action = std::function<void(FileWindow&)>;

// One click on the up button of slot 0, sent through the real widget. The signature matches
// Action, so the table below can take the function as a prepare or an act, and the other cases
// call it directly.
void stepUpLeftFrontPressure(FileWindow& w)
{
    w.controls().CmdInc[0]->click();
}

// Returns a reference to the stack the form itself holds, so it is valid only while the window
// lives. QUndoStack::count() includes steps already undone, so the count shows whether entries
// were added or dropped, not where the user stands in them.
QUndoStack& history(FileWindow& w)
{
    return w.h.form->history().stack();
}

} // namespace

// Qt Test runs each private slot as a case, and every case builds its own FileWindow, so no
// history or file name carries over from one to the next.
class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a prepare that runs before the first snapshot, an act that must add exactly
    // one history entry, and the menu text expected afterwards. Lambdas and functions are wrapped
    // in Action because Qt Test checks each value's type against its column.
    void undoRedoRestoresWhatWasShown_data()
    {
        QTest::addColumn<Action>("prepare");
        QTest::addColumn<Action>("act");
        QTest::addColumn<QString>("undoText"); // "%1": the entry picked
        const Action nothing = [](FileWindow&) {};
        QTest::newRow("step") << nothing << Action(stepUpLeftFrontPressure) << "&Undo LF Tire Pressure up";
        QTest::newRow("drivetrain pick") << nothing << Action([](FileWindow& w) {
            QComboBox* power = w.controls().Combo1[1];
            // Picks an entry other than the current one, whichever that is: 0 becomes 1, anything
            // else becomes 0. The name is therefore known only at run time, hence the %1.
            pick(power, power->currentIndex() == 0 ? 1 : 0);
        }) << "&Undo Power Angle %1";
        QTest::newRow("chassis") << nothing << Action([](FileWindow& w) { pick(w.controls().Combo3, 2); })
                                 << "&Undo Chassis " + catalogue::chassisNames(0).value(2);
        QTest::newRow("mod") << nothing << Action([](FileWindow& w) {
            pick(w.controls().Combo2, w.controls().Combo2->findText("1969"));
        }) << "&Undo Mod 1969";
        // Both clicks belong to prepare, so they are part of the before snapshot and one undo must
        // not take them back.
        QTest::newRow("reverse") << Action([](FileWindow& w) {
            w.controls().AsymmetricCheck->click();
            stepUpLeftFrontPressure(w);
        }) << Action([](FileWindow& w) { w.controls().MnuReverse->trigger(); })
                                 << "&Undo Reverse Chassis Settings";
        QTest::newRow("import chassis") << nothing << Action([](FileWindow& w) {
            // One float is changed from the default bytes, so that the import has a difference to
            // bring in.
            const QString path = w.put("other.lo1", withFloat(w.defaultBytes("67"), 92, 30.0f));
            w.dialogs().expectOpenFile(path);
            w.controls().MnuImportChassis->trigger();
        }) << "&Undo Import Chassis";
        QTest::newRow("revert") << Action(stepUpLeftFrontPressure) << Action([](FileWindow& w) {
            // The step in prepare leaves unsaved changes, so an answer to the save question has to
            // be queued before the trigger, which runs the command at once.
            w.dialogs().expectSaveChanges(SaveChoice::DontSave);
            w.controls().MnuRevert->trigger();
        }) << "&Undo Revert To Default";
        QTest::newRow("format") << nothing << Action([](FileWindow& w) { w.controls().MnuShortFormat->trigger(); })
                                << "&Undo Short Format";
    }
    void undoRedoRestoresWhatWasShown()
    {
        QFETCH(Action, prepare);
        QFETCH(Action, act);
        QFETCH(QString, undoText);
        FileWindow w;
        prepare(w);
        // Counted after prepare, since prepare may add entries itself: in the revert row this is
        // 1, and the act must make it 2.
        const int steps = int(history(w).count());
        const QStringList before = w.shown();
        act(w);
        QVERIFY(w.dialogs().verifyDone());
        const QStringList after = w.shown();
        // Without this check, an act that did nothing would pass the undo comparison below.
        QVERIFY(after != before);
        QCOMPARE(int(history(w).count()), steps + 1);
        if (undoText.contains("%1"))
            undoText = undoText.arg(w.controls().Combo1[1]->currentText().trimmed());
        QCOMPARE(w.controls().MnuUndo->text(), undoText);

        w.controls().MnuUndo->trigger();
        QCOMPARE(w.shown(), before);
        // QString::replace edits in place, so it works on a copy: "&Undo Mod 1969" gives "&Redo
        // Mod 1969".
        QCOMPARE(w.controls().MnuRedo->text(), QString(undoText).replace("&Undo", "&Redo"));
        w.controls().MnuRedo->trigger();
        QCOMPARE(w.shown(), after);
    }

    // Save, then an edit undone: back to what is on disk, no mark. Undoing past the save leaves the mark.
    void undoAcrossSaveKeepsTheSavedFile()
    {
        FileWindow w;
        w.open(w.put("race.lo1", w.defaultBytes("67")), {{ModYearDialog::OldFormat, 0}});
        stepUpLeftFrontPressure(w);
        w.controls().MnuSave->trigger();
        QVERIFY(!w.form().isWindowModified());
        w.controls().MnuUndo->trigger();
        // The save was made after one step. Undo moves to the state before that step, which
        // differs from the file, and redo returns to the saved state.
        QVERIFY(w.form().isWindowModified());
        w.controls().MnuRedo->trigger();
        QVERIFY(!w.form().isWindowModified());
        QVERIFY(w.dialogs().verifyDone());
    }

    // A mod change puts the mod's default in place: no mark; Undo brings back the edited setup, mark
    // and all.
    void modChangeUndoBringsTheEditedSetupBack()
    {
        FileWindow w;
        w.open(w.put("race.lo1", w.defaultBytes("67")), {{ModYearDialog::OldFormat, 0}});
        stepUpLeftFrontPressure(w);
        w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        pick(w.controls().Combo2, w.controls().Combo2->findText("1969"));
        QVERIFY(!w.form().isWindowModified());
        w.controls().MnuUndo->trigger();
        // Undo must restore the document's file name along with its values.
        QCOMPARE(w.state().Document.SetupFileName, QString("race.lo1"));
        QVERIFY(w.form().isWindowModified());
        QVERIFY(w.dialogs().verifyDone());
    }

    // pick emits activated even for the entry already shown, so the handler does run and must
    // itself refrain from adding a step.
    void clickThatChangesNothingAddsNoStep()
    {
        FileWindow w;
        // The Display Option belongs to the session; picking the shown entry changes no value either.
        w.controls().OptUnits[1]->click();
        pick(w.controls().Combo1[1], w.controls().Combo1[1]->currentIndex());
        QCOMPARE(int(history(w).count()), 0);
        QVERIFY(!w.controls().MnuUndo->isEnabled());
    }

    void newEditDropsRedo()
    {
        FileWindow w;
        stepUpLeftFrontPressure(w);
        w.controls().MnuUndo->trigger();
        QVERIFY(w.controls().MnuRedo->isEnabled());
        w.controls().CmdInc[4]->click();
        QVERIFY(!w.controls().MnuRedo->isEnabled());
        // The undone step is discarded when the new one is pushed, so the count is 1, not 2.
        QCOMPARE(int(history(w).count()), 1);
    }

    void openStartsNewHistory()
    {
        FileWindow w;
        stepUpLeftFrontPressure(w);
        const QString path = w.put("race.lo1", w.defaultBytes("67"));
        // All three answers are queued before the trigger, because the questions come up while it
        // is still running.
        w.dialogs().expectSaveChanges(SaveChoice::DontSave);
        w.dialogs().expectOpenFile(path);
        w.dialogs().expectModYear(ModYearDialog::OldFormat, 0);
        w.controls().MnuOpen->trigger();
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.state().Document.SetupFileName, QString("race.lo1"));
        QCOMPARE(int(history(w).count()), 0);
        QVERIFY(!w.controls().MnuUndo->isEnabled());
        QVERIFY(!w.form().isWindowModified());
    }

    // Here the undo stops at the save instead of passing it: one step, save, a second step, then
    // back to one.
    void undoBackToSavedShowsNoMark()
    {
        FileWindow w;
        const QString path = w.put("race.lo1", w.defaultBytes("67"));
        w.open(path, {{ModYearDialog::OldFormat, 0}});
        stepUpLeftFrontPressure(w);
        QVERIFY(w.form().isWindowModified());
        w.controls().MnuSave->trigger(); // over its own file: no overwrite question
        QVERIFY(w.dialogs().verifyDone());
        QVERIFY(!w.form().isWindowModified());
        w.controls().CmdInc[4]->click();
        QVERIFY(w.form().isWindowModified());
        // windowTitle() returns the raw text with Qt's [*] placeholder, so this ending is the same
        // with or without the mark; isWindowModified() tells whether the mark shows.
        QVERIFY(w.form().windowTitle().endsWith("race.lo1[*]"));
        w.controls().MnuUndo->trigger();
        QVERIFY(!w.form().isWindowModified());
        // The document keeps its own modified state apart from the window's flag, so both are
        // checked.
        QVERIFY(!w.state().Document.isModified());
        // Nothing to save: Exit asks nothing and ends the program.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, w.files().MnuExit_Click());
        QVERIFY(w.dialogs().verifyDone());
    }
};

TW_TEST(UndoTest)

} // namespace tw::test

#include "UndoTest.moc"
