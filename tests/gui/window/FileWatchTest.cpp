/*
 * Checks the bar that appears when another program saves the open setup file. Each test opens a
 * copy of the 1967 default, rewrites a file on disk with another LF pressure, and then either
 * polls until the bar shows or waits a while to see that it does not. Reloading is followed
 * through to the pressure in the document and its modified state. Dialog answers are scripted
 * before the click that needs them, and verifyDone closes each test.
 */
#include "FileWindow.h"

#include "common/TestRegistry.h"
#include "core/setup/SlotTable.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FileWatch.h"
#include "gui/window/FormState.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <algorithm>

using namespace tw;
using namespace tw::test;

namespace {

// A byte offset into the setup image, not a slot number; lfPressureSlot turns it into the slot.
constexpr int LfPressureOffset = 92; // 28 psi in the 1967 default

// The slot is the position at which the offset stands in the table. An offset that is not in the
// table would give the table's size, which is no slot.
int lfPressureSlot()
{
    const auto& offsets = setupslots::SlotOffsetTable;
    return static_cast<int>(std::find(offsets.begin(), offsets.end(), LfPressureOffset) - offsets.begin());
}

float lfPressure(FileWindow& w)
{
    return slotRow(w.state().Document.SetupData, lfPressureSlot()).Current;
}

// isVisibleTo asks whether the bar would show if the form did, so the answer does not depend on
// the form being on screen.
bool barShown(FileWindow& w)
{
    return w.form().fileWatch().bar()->isVisibleTo(&w.form());
}

// What the simulator does when it saves the setup: the file now holds another LF pressure.
void saveElsewhere(const QString& path, FileWindow& w, float pressure)
{
    // The bytes start from the default again, so edits made in the window are not in the file and
    // a reload visibly replaces them.
    writeFile(path, withFloat(w.defaultBytes("67"), LfPressureOffset, pressure));
}

const QString ReloadQuestion = "Reload fast.lo1 as the other program saved it?  Your unsaved changes will be lost.";

// The 1967 default is a short file: the mod-year question asks 1965 or 1967.
void open67(FileWindow& w, const QString& path)
{
    w.open(path, FileWindow::ModYearAnswer{ModYearDialog::OldFormat, 0});
}

} // namespace

class FileWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void reloadsAnUnchangedSetupWhenAnotherProgramSavesIt()
    {
        FileWindow w;
        const QString path = w.put("fast.lo1", w.defaultBytes("67"));
        open67(w, path);
        QVERIFY(!barShown(w));

        saveElsewhere(path, w, 31.0f);
        // The change is noticed through the event loop some time after the write, so the condition
        // is polled instead of checked once.
        QTRY_VERIFY(barShown(w));
        QCOMPARE(w.form().fileWatch().barText()->text(), QString("fast.lo1 was changed by another program."));
        w.form().fileWatch().reloadButton()->click();
        QCOMPARE(lfPressure(w), 31.0f);
        QVERIFY(!w.state().Document.isModified());
        QVERIFY(!barShown(w));
        QVERIFY(w.dialogs().verifyDone());
    }

    void asksBeforeReloadingOverUnsavedEdits()
    {
        FileWindow w;
        const QString path = w.put("fast.lo1", w.defaultBytes("67"));
        open67(w, path);
        w.controls().CmdInc[static_cast<size_t>(lfPressureSlot())]->click();
        // Kept so that answering No can be shown to leave exactly this value, neither the default
        // 28 nor the 31 now in the file.
        const float edited = lfPressure(w);
        QVERIFY(w.state().Document.isModified());

        saveElsewhere(path, w, 31.0f);
        QTRY_VERIFY(barShown(w));
        QVERIFY(w.form().fileWatch().barText()->text().contains("unsaved changes"));
        // No keeps the edits and the bar.
        w.dialogs().expectQuestion(false, ReloadQuestion);
        w.form().fileWatch().reloadButton()->click();
        QCOMPARE(lfPressure(w), edited);
        QVERIFY(barShown(w));
        // Ignore hides it until the file changes again.
        w.form().fileWatch().ignoreButton()->click();
        QVERIFY(!barShown(w));
        // That something does not happen can only be seen by letting events run for a while;
        // polling would succeed at once.
        QTest::qWait(200);
        QVERIFY(!barShown(w));

        // A third pressure, so the file differs both from the edit and from the version that was
        // ignored.
        saveElsewhere(path, w, 32.0f);
        QTRY_VERIFY(barShown(w));
        w.dialogs().expectQuestion(true, ReloadQuestion);
        w.form().fileWatch().reloadButton()->click();
        QCOMPARE(lfPressure(w), 32.0f);
        QVERIFY(!w.state().Document.isModified());
        QVERIFY(w.dialogs().verifyDone());
    }

    void ownSavesAndOtherFilesShowNoBar()
    {
        FileWindow w;
        const QString path = w.put("fast.lo1", w.defaultBytes("67"));
        const QString other = w.put("other.lo1", w.defaultBytes("67"));
        open67(w, path);
        w.controls().CmdInc[static_cast<size_t>(lfPressureSlot())]->click();
        // Two writes that must stay silent: the window's own save of the watched file, and a
        // change to another setup in the same directory.
        w.files().MnuSave_Click();
        saveElsewhere(other, w, 31.0f);
        QTest::qWait(300);
        QVERIFY(!barShown(w));

        // A default setup is no file to watch.
        w.controls().MnuRevert->trigger();
        // After the revert no file is watched, so the later write to fast.lo1, which was watched
        // until then, raises no bar.
        QVERIFY(w.form().fileWatch().watchedFile().isEmpty());
        saveElsewhere(path, w, 33.0f);
        QTest::qWait(300);
        QVERIFY(!barShown(w));
        QVERIFY(w.dialogs().verifyDone());
    }
};

TW_TEST(FileWatchTest)
#include "FileWatchTest.moc"
