/*
 * Checks File > Open Recent from the outside: files are opened and saved through the normal
 * commands, and the menu's texts are read back. The menu is brought up to date when it is about to
 * open, so the helpers emit that signal before they look at its actions. Opening a 1967 file
 * brings up the mod-year question, which has to be scripted before the file is opened, also when a
 * menu entry is what opens it.
 */
#include "FileWindow.h"

#include "common/TestRegistry.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"
#include "gui/window/RecentFilesMenu.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

// The entries of File > Open Recent as the menu shows them when it opens.
QStringList entries(StartupForm& form)
{
    // No menu pops up in the test, so the signal that precedes it is sent by hand. Without it the
    // actions could be those of an earlier state.
    QMenu* menu = form.recentFiles().menu();
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// Gives a null pointer for a position past the end of the menu.
QAction* entry(StartupForm& form, int i)
{
    QMenu* menu = form.recentFiles().menu();
    emit menu->aboutToShow();
    return menu->actions().value(i);
}

// The 1967 default is a short file: the mod-year question asks 1965 or 1967.
void open67(FileWindow& w, const QString& path)
{
    w.open(path, FileWindow::ModYearAnswer{ModYearDialog::OldFormat, 0});
}

} // namespace

class RecentFilesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void listsOpenedAndSavedFilesNewestFirst()
    {
        FileWindow w;
        QCOMPARE(entries(w.form()), QStringList{"No Recent Files"});
        // The text for an empty list is a disabled entry, so it cannot be chosen.
        QVERIFY(!entry(w.form(), 0)->isEnabled());
        // Under File, after Open.
        const QList<QAction*> file = w.controls().MnuFile->actions();
        QCOMPARE(file.indexOf(w.form().recentFiles().menu()->menuAction()), file.indexOf(w.controls().MnuOpen) + 1);

        const QByteArray bytes = w.defaultBytes("67");
        // Two files share a directory and one lies elsewhere, so the player and track in the
        // entries must come from the file's own path.
        const QString fast = w.put("fast.lo1", bytes);
        const QString wet = w.put("wet.lo1", bytes, "Bob", "Spa");
        const QString old = w.put("old.lo1", bytes);
        open67(w, fast);
        open67(w, wet);
        open67(w, old);
        QCOMPARE(entries(w.form()),
                 QStringList({"&1 old.lo1 - Ann, Monza", "&2 wet.lo1 - Bob, Spa", "&3 fast.lo1 - Ann, Monza"}));

        // Open again moves a file up; Save As adds the new name at the top.
        open67(w, fast);
        // The name is typed without an extension, and the list shows the name that was really
        // written, new.lo1.
        w.dialogs().expectSaveFile(w.h.installation.trackDir("Ann", "Monza") + "/new");
        w.files().MnuSaveAs_Click();
        // Four entries after five steps: fast.lo1 moved up from third place and was not listed
        // twice.
        QCOMPARE(entries(w.form()), QStringList({"&1 new.lo1 - Ann, Monza", "&2 fast.lo1 - Ann, Monza",
                                                 "&3 old.lo1 - Ann, Monza", "&4 wet.lo1 - Bob, Spa"}));

        // Choosing an entry opens it, and the list is still there after a restart.
        w.dialogs().expectModYear(ModYearDialog::OldFormat, 0);
        entry(w.form(), 3)->trigger();
        QCOMPARE(w.state().Document.SetupFileName, QString("wet.lo1"));
        QCOMPARE(w.state().PlayerShown, QString("Bob"));
        w.h.start();
        // wet.lo1 is first because choosing it from the menu counted as an open and moved it up
        // before the restart.
        QCOMPARE(entries(*w.h.form).first(), QString("&1 wet.lo1 - Bob, Spa"));
        QVERIFY(w.dialogs().verifyDone());
    }

    void keepsTheTenLatest()
    {
        FileWindow w;
        // Eleven files, s0 to s10, are one more than the list holds, so the oldest, s0, drops out.
        for (int i = 0; i < 11; ++i)
            open67(w, w.put(QString("s%1.lo1").arg(i), w.defaultBytes("67")));
        const QStringList shown = entries(w.form());
        QCOMPARE(shown.size(), 10);
        QCOMPARE(shown.first(), QString("&1 s10.lo1 - Ann, Monza"));
        // The tenth entry has the key 0, as the keys are single digits.
        QCOMPARE(shown.last(), QString("&0 s1.lo1 - Ann, Monza"));
    }

    void aMissingFileIsTakenOffWithAMessage()
    {
        FileWindow w;
        const QString gone = w.put("gone.lo1", w.defaultBytes("67"));
        const QString kept = w.put("kept.lo1", w.defaultBytes("67"));
        open67(w, gone);
        open67(w, kept);
        QVERIFY(QFile::remove(gone));
        // A copy of the whole document, to show that a failed choice leaves it alone.
        const SetupDocument before = w.state().Document;

        // kept.lo1 was opened last and is entry 0, so the deleted file is entry 1. No mod-year
        // answer is scripted, since the open must stop before that question.
        entry(w.form(), 1)->trigger();
        QCOMPARE(w.dialogs().messageTexts(),
                 QStringList{"The file " + gone + " no longer exists.  It has been taken off the recent files."});
        QCOMPARE(entries(w.form()), QStringList{"&1 kept.lo1 - Ann, Monza"});
        QVERIFY(w.state().Document == before);
        QVERIFY(w.dialogs().verifyDone());
    }
};

TW_TEST(RecentFilesWindowTest)
#include "RecentFilesWindowTest.moc"
