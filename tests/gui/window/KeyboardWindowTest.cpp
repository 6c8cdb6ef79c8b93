// The window from the keyboard and as a desktop window: shortcuts, the Tab chain over the value rows,
// stepping the row in focus, lists that a stray key or wheel cannot change, the save-changes question
// before a list replaces the setup, resizing, a scaled screen, dropped files and the status line.
#include "FileWindow.h"
#include "WindowActions.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/files/FileMessages.h"
#include "core/files/TextReport.h"
#include "core/setup/SetupFile.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/PictureArea.h"
#include "gui/ui/ScaledArea.h"
#include "gui/window/DocumentHistory.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

using namespace tw;
using namespace tw::test;

namespace {

void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A drag as a file manager starts it: Move proposed, Copy allowed. What the window took it as.
struct Dropped
{
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};
Dropped dropOn(QWidget& window, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(10, 10), possible, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    enter.ignore();
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return {};
    QDropEvent drop(QPointF(10, 10), possible, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(&window, &drop);
    return {drop.isAccepted(), drop.dropAction()};
}

} // namespace

class KeyboardWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void shortcutsRunTheirCommands()
    {
        FileWindow w;
        showActive(w.form());
        // Ctrl+O opens the open dialog, Ctrl+Shift+S the save dialog, Ctrl+Q quits (nothing unsaved).
        w.dialogs().expectOpenFileCancelled();
        QTest::keyClick(&w.form(), Qt::Key_O, Qt::ControlModifier);
        w.dialogs().expectSaveFileCancelled();
        QTest::keyClick(&w.form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(w.dialogs().verifyDone());
        const std::pair<QAction*, QString> mnemonics[] = {{w.controls().MnuOpen, "&Open..."},
                                                          {w.controls().MnuExit, "E&xit"},
                                                          {w.controls().MnuImportChassis, "Import &Chassis..."}};
        for (const auto& [action, text] : mnemonics)
            QCOMPARE(action->text(), text);
        QCOMPARE(w.controls().MnuExport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(w.controls().MnuHelp2->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void tabGoesRowByRowInReadingOrder()
    {
        EditorWindow w;
        showActive(*w.form);
        FormControls& c = w.controls();
        QVERIFY(c.CmdInc[0]->focusPolicy() == Qt::NoFocus && c.CmdDec[0]->focusPolicy() == Qt::NoFocus);
        c.Label1[0]->setFocus();
        // LF top to bottom, then RF, then the front axle.
        const int expected[] = {4, 8, 12, 16, 20, 1, 5, 9, 13, 17, 21, 24, 26, 28};
        for (int slot : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.Label1[slot]));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.Label1[26]));
        // The first gear row follows the differential ratio, the last list of the middle column.
        c.Combo1[0]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.Label1[42]));
    }

    void keysOnTheRowInFocusAreClicks_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("up");
        QTest::newRow("Up") << int(Qt::Key_Up) << true;
        QTest::newRow("Plus") << int(Qt::Key_Plus) << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << false;
        QTest::newRow("Minus") << int(Qt::Key_Minus) << false;
    }
    void keysOnTheRowInFocusAreClicks()
    {
        QFETCH(int, key);
        QFETCH(bool, up);
        EditorWindow keyed;
        EditorWindow clicked;
        showActive(*keyed.form);
        const int slot = 26; // front roll bar: Constant Rollbars and the twin rule may move others
        keyed.value(slot)->setFocus();
        QTest::keyClick(keyed.value(slot), Qt::Key(key));
        up ? clicked.up(slot) : clicked.down(slot);
        QCOMPARE(keyed.current(slot), clicked.current(slot));
        QCOMPARE(keyed.value(slot)->text(), clicked.value(slot)->text());
        QVERIFY(keyed.state().Document == clicked.state().Document);
        QCOMPARE(keyed.form->history().stack().count(), 1);
        QCOMPARE(keyed.form->history().stack().undoText(), clicked.form->history().stack().undoText());
        // Another key on the row does nothing.
        QTest::keyClick(keyed.value(slot), Qt::Key_Left);
        QCOMPARE(keyed.form->history().stack().count(), 1);
    }

    void strayKeysAndWheelLeaveTheModList()
    {
        EditorWindow w;
        showActive(*w.form);
        QComboBox* mods = w.controls().Combo2;
        const int before = mods->currentIndex();
        QVERIFY(mods->count() > 1);
        w.startTrace();
        QWheelEvent wheel(QPointF(5, 5), mods->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mods, &wheel);
        mods->setFocus();
        QTest::keyClick(mods, Qt::Key_Down);
        mods->hidePopup();
        QTest::keyClick(mods, Qt::Key_2); // "GT" or a year would be found by typing
        QCOMPARE(mods->currentIndex(), before);
        QVERIFY(w.state().Trace.isEmpty());
        QVERIFY(w.dialogs.verifyDone());
    }

    // A mod pick over unsaved changes asks first: Save saves and goes on, Don't Save goes on, Cancel keeps it all.
    void saveChangesBeforeAModChange_data()
    {
        QTest::addColumn<SaveChoice>("choice");
        QTest::newRow("Save") << SaveChoice::Save;
        QTest::newRow("Don't Save") << SaveChoice::DontSave;
        QTest::newRow("Cancel") << SaveChoice::Cancel;
    }
    void saveChangesBeforeAModChange()
    {
        QFETCH(SaveChoice, choice);
        FileWindow w;
        const QString path = w.put("race.lo1", w.defaultBytes("67"));
        w.open(path, {{ModYearDialog::OldFormat, 0}});
        w.controls().CmdInc[0]->click();
        const QStringList before = w.shown();
        QComboBox* mods = w.controls().Combo2;
        const int shownBefore = mods->currentIndex();
        w.dialogs().expectSaveChanges(choice, "race.lo1");
        pick(mods, mods->findText("1969"));
        QVERIFY(w.dialogs().verifyDone());

        if (choice == SaveChoice::Cancel) {
            QCOMPARE(w.shown(), before);
            QCOMPARE(mods->currentIndex(), shownBefore);
            return;
        }
        QCOMPARE(w.state().Document.ModIndex, catalogue::modIndexOf("1969").value());
        SetupImage saved;
        QVERIFY(ReadSetupFile(path, saved));
        const bool written = saved.bytes() != w.defaultBytes("67");
        QCOMPARE(written, choice == SaveChoice::Save);
    }

    void resizingKeepsEveryControlInsideAndEveryTextWhole_data()
    {
        QTest::addColumn<QSize>("size");
        // Smaller than the readable scale: the design stays at it and the window scrolls.
        QTest::newRow("small 640x420") << QSize(640, 420);
        QTest::newRow("1366x768 screen") << QSize(1366, 700);
        QTest::newRow("1920x1080 screen") << QSize(1920, 1000);
        QTest::newRow("2560x1440 screen") << QSize(2560, 1360);
    }
    void resizingKeepsEveryControlInsideAndEveryTextWhole()
    {
        QFETCH(QSize, size);
        EditorWindow w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        w.form->resize(size);
        QCoreApplication::sendPostedEvents(); // the layout gives the scroll area its new size
        const QSize client = w.controls().scaledArea->size();
        const ResolutionScale scale = w.controls().scaledArea->scale();
        QVERIFY(scale.x >= smallestReadableFactor());
        QCOMPARE(w.state().ResolutionScaleX, scale.x);
        QCOMPARE(scale.x, scale.y);
        // One factor: the design area fills one direction and is centred in the other.
        const QRect design = w.controls().client->geometry();
        QVERIFY(design.width() == client.width() || design.height() == client.height());
        QVERIFY(qAbs(design.center().x() - client.width() / 2) <= 1);
        QVERIFY(qAbs(design.center().y() - client.height() / 2) <= 1);
        // The charts were drawn again at the new size.
        QCOMPARE(w.controls().PictureChart->image().deviceIndependentSize().toSize(),
                 w.controls().PictureChart->contentsRect().size());

        for (QWidget* widget : w.controls().client->findChildren<QWidget*>()) {
            if (widget->isHidden() || qobject_cast<QGroupBox*>(widget->parentWidget()) == nullptr)
                continue;
            const QRect inside = widget->parentWidget()->rect();
            QVERIFY2(inside.contains(widget->geometry()), qPrintable(widget->objectName()));
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                QVERIFY2(needed <= label->contentsRect().width(),
                         qPrintable(QString("%1 \"%2\": %3 > %4")
                                        .arg(label->objectName(), label->text())
                                        .arg(needed)
                                        .arg(label->contentsRect().width())));
            }
        }
    }

    void scaledScreenOf1280x1024Starts()
    {
        FormHarness h;
        h.saveChoices({});
        h.platform.screen = QSize(640, 512);
        h.platform.pixelRatio = 2.0;
        h.start();
        QVERIFY(h.dialogs.messages.isEmpty());
        QVERIFY(h.form->frameGeometry().width() <= 640);
        QVERIFY(h.form->frameGeometry().height() <= 512);
        QVERIFY(h.state().ResolutionScaleX > 0.4f);
    }

    void aDroppedFileOpensAsOpenDoes()
    {
        FileWindow w;
        const QString path = w.put("race.lo1", w.defaultBytes("67"));
        w.dialogs().expectModYear(ModYearDialog::OldFormat, 0);
        const Dropped dropped = dropOn(w.form(), {QUrl::fromLocalFile(path)});
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.state().Document.SetupFileName, QString("race.lo1"));
        // Taken as a copy, though the source proposed Move: the file stays where it was.
        QVERIFY(dropped.accepted);
        QCOMPARE(dropped.action, Qt::CopyAction);
        QVERIFY(QFile::exists(path));
        // Two files at once are not one setup, and a file of another size is no setup: both refused.
        const QStringList before = w.shown();
        const QString readme = w.put("README.md", "# not a setup");
        for (const QList<QUrl>& urls : {QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)},
                                        QList<QUrl>{QUrl::fromLocalFile(readme)}})
            QVERIFY(!dropOn(w.form(), urls).accepted);
        QVERIFY(w.dialogs().verifyDone());
        QCOMPARE(w.shown(), before);
    }

    void statusLineShowsWhereFilesGo()
    {
        FileWindow w;
        const QString path = w.put("race.lo1", w.defaultBytes("67"), "Bob", "Spa");
        w.open(path, {{ModYearDialog::OldFormat, 0}});
        QCOMPARE(w.controls().SaveTarget->text(), "Save writes to " + QDir::toNativeSeparators(path));
        w.controls().MnuExport->trigger();
        const QString report = reportPath(w.h.program.path(), "race.lo1");
        // In the line that has the room, and not overwritten by the command's own redraw.
        QCOMPARE(w.controls().SaveTarget->text(), "Report written to " + QDir::toNativeSeparators(report));
        QVERIFY(w.controls().SaveTarget->isVisible() || !w.form().isVisible());
    }

    void screenReadersHearUnitsAndCharts()
    {
        EditorWindow w;
        QCOMPARE(w.value(0)->accessibleDescription(), QString("LF Tire Pressure, psi"));
        QCOMPARE(w.value(31)->accessibleDescription(), QString("Steering Ratio"));
        w.controls().OptUnits[1]->click();
        QVERIFY(w.value(0)->accessibleDescription().startsWith("LF Tire Pressure, "));
        QVERIFY(w.value(0)->accessibleDescription() != QString("LF Tire Pressure, psi"));
        QCOMPARE(w.controls().PictureChart->accessibleName(), QString("Torque and Horsepower Chart"));
        QVERIFY(w.controls().PictureChart->accessibleDescription().startsWith("Peak torque "));
        QVERIFY(w.controls().PictureChart2->accessibleDescription().startsWith("Gear 1: torque band "));
        QVERIFY(w.controls().PictureChart2->accessibleDescription().contains("km/h"));
    }
};

TW_TEST(KeyboardWindowTest)
#include "KeyboardWindowTest.moc"
