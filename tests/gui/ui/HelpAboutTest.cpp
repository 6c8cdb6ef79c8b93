/*
 * Checks the about box, the help window with its contents tree and search, the real manual's
 * sections and the list of shortcuts. Small manuals written to a temporary directory give FrmHelp
 * known lines to split into sections, scroll to and search. Windows opened through HelpAbout are
 * found again by findChild or FrmHelp::openInstance, and their end is polled for, since a window
 * may be deleted only once events run.
 */
#include "common/FakePlatform.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "gui/ui/AboutDialog.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/FrmHelp.h"
#include "gui/ui/MainMenu.h"
#include "gui/ui/ShortcutsWindow.h"
#include "gui/window/HelpAbout.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace tw;

namespace {

// The path is good only while dir lives, because QTemporaryDir removes its folder when it is
// destroyed. The fixed file name means one manual per directory.
QString writeManual(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("manual.txt");
    test::writeFile(path, bytes);
    return path;
}

// The line at the top of the help window's text box.
QString topLine(FrmHelp& help)
{
    // The point lies just inside the box's top left corner. block() gives the whole paragraph
    // there, even if it is wrapped.
    return help.Text1->cursorForPosition(QPoint(2, 2)).block().text();
}

} // namespace

class HelpAboutTest : public QObject
{
    Q_OBJECT
private slots:
    void aboutNamesProgramVersionLicenceAndQt()
    {
        FormControls controls;
        QMainWindow window;
        // The dialog is looked up below as a child of this window, so the window has to be set
        // before the click.
        controls.window = &window;
        test::FakePlatform platform;
        HelpAbout help(controls, platform);
        help.MnuAbout_Click();
        auto* about = window.findChild<AboutDialog*>();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowModality(), Qt::WindowModal);
        QCOMPARE(about->windowTitle(), QString("About Tunewright"));
        const QStringList lines = about->Text->text().split('\n');
        QCOMPARE(lines.mid(0, 4),
                 QStringList({"Tunewright v2.7.0 by Tunewright Software",
                              "Edits the chassis setup files of the Kvo racing simulator, byte for byte.", "",
                              "Free software under the GNU General Public License, version 3 or later."}));
        // QT_VERSION_STR is fixed when the test is built, while qVersion() asks the library loaded
        // at run time, so the two may differ.
        QCOMPARE(lines[4], QString("Built with Qt %1, running on Qt %2.").arg(QT_VERSION_STR, qVersion()));
        QCOMPARE(about->AboutQt->text(), QString("About &Qt"));
        about->CloseButton->click();
        QTRY_VERIFY(!window.findChild<AboutDialog*>());
    }

    void helpOpensOneWindow()
    {
        FormControls controls;
        test::FakePlatform platform;
        HelpAbout help(controls, platform);
        help.MnuHelp2_Click();
        FrmHelp* shown = FrmHelp::openInstance();
        QVERIFY(shown && shown->isVisible());
        help.MnuHelp2_Click();
        // The second click must bring back the same window, not a new one.
        QCOMPARE(FrmHelp::openInstance(), shown);
        shown->close();
        QTRY_VERIFY(!FrmHelp::openInstance());
    }

    void sectionsMakeTheContents()
    {
        QTemporaryDir dir;
        // A heading is a line with an underline: "=" starts a section, "-" a part of the section
        // above it. "Too short" has three dashes under nine characters and "Indented" starts with
        // spaces, so neither is listed. That leaves ONE, with its one part, and TWO.
        const QString path = writeManual(dir, "Title\r\n# a note for the writers\r\n\r\nONE\r\n===\r\ntext\r\n"
                                              "Sub part\r\n--------\r\nmore\r\nToo short\r\n---\r\n  Indented\r\n"
                                              "  ==========\r\nTWO\r\n===\r\nlast");
        FrmHelp help(path);
        QVERIFY(!help.Text1->toPlainText().contains("note for the writers"));
        QTreeWidget* contents = help.Contents;
        QCOMPARE(contents->topLevelItemCount(), 2);
        QCOMPARE(contents->topLevelItem(0)->text(0), QString("ONE"));
        QCOMPARE(contents->topLevelItem(0)->childCount(), 1);
        QCOMPARE(contents->topLevelItem(0)->child(0)->text(0), QString("Sub part"));
        QCOMPARE(contents->topLevelItem(1)->text(0), QString("TWO"));

        // The contents stand left of a text box of the design width.
        help.show();
        QVERIFY(help.Contents->isVisible());
        // pos() is relative to the parent of Text1, so mapTo turns it into the help window's
        // coordinates first.
        QVERIFY(help.Contents->geometry().right() < help.Text1->parentWidget()->mapTo(&help, help.Text1->pos()).x());
        QVERIFY(help.Text1->width() >= 600);
        // In a window this low the text no longer fits, so a section further down can be scrolled
        // to the top line.
        help.resize(400, 120);
        // Titles are matched without regard to case; an unknown title returns false.
        QVERIFY(help.showSection("sub PART"));
        QCOMPARE(topLine(help), QString("Sub part"));
        QVERIFY(!help.showSection("THREE"));
        // Choosing an entry in the contents scrolls the text just as showSection does.
        contents->setCurrentItem(contents->topLevelItem(1));
        QCOMPARE(topLine(help), QString("TWO"));
    }

    void searchFindsTheNextPlaceAndWraps()
    {
        QTemporaryDir dir;
        FrmHelp help(writeManual(dir, "A\r\n=\r\nfirst gear\r\nB\r\n=\r\nsecond gear\r\nend"));
        // Typing alone already finds the first match. The first Return goes on to "second gear",
        // and the next one starts again from the top.
        QTest::keyClicks(help.Search, "gear");
        QCOMPARE(help.Text1->textCursor().block().text(), QString("first gear"));
        QTest::keyClick(help.Search, Qt::Key_Return);
        QCOMPARE(help.Text1->textCursor().block().text(), QString("second gear"));
        QTest::keyClick(help.Search, Qt::Key_Return);
        QCOMPARE(help.Text1->textCursor().block().text(), QString("first gear"));
        QCOMPARE(help.Text1->textCursor().selectedText(), QString("gear"));
        help.Search->setText("clutch");
        QVERIFY(!help.findNext());
    }

    // The windows open the manual at these sections, and the manual says what the program does.
    void theManualHasEveryWindowsSection()
    {
        const QString text = loadHelpText(TW_SOURCE_DIR "/resources/help/manual.txt");
        QStringList titles;
        // Upper case on this side lets the capitals in the list below match a title written in any
        // case.
        for (const HelpSection& section : helpSections(text))
            titles << section.title.toUpper();
        for (const char* wanted : {"COMPARE WITH", "GEARING SHEET", "SETUP LIBRARY", "KEYBOARD", "DRAG AND DROP",
                                   "UNSAVED CHANGES", "THE COMMAND LINE", "EDIT", "UNDO AND REDO"})
            QVERIFY2(titles.contains(wanted), wanted);
        QVERIFY(text.contains("\"Save the changes to <file>?\""));
    }

    void shortcutsListIsReadFromTheMenus()
    {
        QMainWindow window;
        FormControls controls;
        buildMainMenu(window, controls);
        // This key is set after the menus are built, so the row for it proves that the list reads
        // the actions themselves and not a fixed table.
        controls.MnuReverse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        ShortcutsWindow list(*window.menuBar(), nullptr);
        QStringList rows;
        for (int r = 0; r < list.Table->rowCount(); ++r)
            rows << QStringList{list.Table->item(r, 0)->text(), list.Table->item(r, 1)->text(),
                                list.Table->item(r, 2)->text()}
                        .join(" | ");
        // Menu texts are listed without "&" and the trailing dots: "&Open..." becomes "Open". The
        // last two rows belong to no menu; the list adds them itself.
        for (const char* row : {"File | Open | Ctrl+O", "File | New | Ctrl+N", "Help | Help | F1",
                                "Tools | Reverse Chassis Settings | Ctrl+R",
                                "Windows beside the main window | "
                                "Close the window | Ctrl+W",
                                "Windows beside the main window | Help on the window | F1"})
            QVERIFY2(rows.contains(row), row);
        // Commands without keys are not listed.
        QVERIFY(!rows.join('\n').contains("Add Install"));
    }
};

TW_TEST(HelpAboutTest)
#include "HelpAboutTest.moc"
