/*
 * Checks the program's dialogs and the plain functions that feed them with text, filters, paths
 * and the command line. Dialogs are built for real and driven by simulated clicks and keys, then
 * judged by their widgets' state and the result they leave. The string conversions are run from
 * tables of input and expected output. Modal message boxes block their caller, so the answer to
 * one is queued before the call that opens it. The help window is reached through a single shared
 * instance, which has to be gone before a fresh one can be tested.
 */
#include "common/TestRegistry.h"

#include "core/files/FileDialogFilter.h"
#include "core/files/ModYearChoices.h"
#include "gui/ui/About.h"
#include "gui/ui/FrmHelp.h"
#include "gui/ui/FrmInstallDelete.h"
#include "gui/ui/FrmModYear.h"
#include "gui/ui/QtDialogs.h"
#include "gui/ui/QtPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using namespace tw;

// Qt Test pairs a slot ending in _data with the slot of the same name and runs that test once per
// row. QFETCH looks columns up by name and type, so both must agree with addColumn.
class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void modYearChoice_data();
    void modYearChoice();
    void modYearClosedGivesNoResult();
    void modYearDialogsShowOnlyTheirButtons();
    void modYearButtonsOfferTheChoicesTheCommandLineNames();
    void installDeleteDialog();
    void filters_data();
    void filters();
    void initialNames_data();
    void initialNames();
    void helpTextKeepsEveryByteAndLine();
    void helpWindowIsOneAtATime();
    void aboutAndVersion();
    void commandLine_data();
    void commandLine();
    void messageBoxesShowTextIconAndAnswer();
};

namespace {

// Any number other than 1 gives the second dialog. The caller owns the form and sees it only
// through the base type, whose Command1, modIndexOf and result serve both dialogs.
std::unique_ptr<FrmModYear> makeModYear(int which)
{
    if (which == 1)
        return std::make_unique<FrmModYear1>();
    return std::make_unique<FrmModYear2>();
}

} // namespace

// The mod index follows neither the button number nor the year: button 2, "1967", stands for 0 and
// button 4, "1969EX", for 5. Where both dialogs have a row for a button, caption and index are the
// same.
void DialogsTest::modYearChoice_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("modIndex");
    QTest::newRow("1: 1965") << 1 << 0 << "1965" << 1;
    QTest::newRow("1: 1966") << 1 << 1 << "1966" << 2;
    QTest::newRow("1: 1967") << 1 << 2 << "1967" << 0;
    QTest::newRow("1: 1969") << 1 << 3 << "1969" << 3;
    QTest::newRow("1: 1969EX") << 1 << 4 << "1969EX" << 5;
    QTest::newRow("1: 1967F2") << 1 << 5 << "1967F2" << 6;
    QTest::newRow("2: 1965") << 2 << 0 << "1965" << 1;
    QTest::newRow("2: 1967") << 2 << 2 << "1967" << 0;
}

void DialogsTest::modYearChoice()
{
    QFETCH(int, dialog);
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(int, modIndex);
    auto frm = makeModYear(dialog);
    QCOMPARE(frm->windowTitle(), QString("Mod Year Selection"));
    QPushButton* command = frm->Command1[button];
    // Slots of Command1 can be null, as 4 and 5 are in the second dialog, so the pointer is
    // checked before it is used.
    QVERIFY(command);
    QCOMPARE(command->objectName(), QString("Command1_%1").arg(button));
    QCOMPARE(command->text(), caption);
    QCOMPARE(frm->modIndexOf(button), modIndex);
    // open() shows the dialog and returns at once, unlike exec(), so the test can go on to click
    // the button.
    frm->open();
    QTest::mouseClick(command, Qt::LeftButton);
    // The optional keeps a choice of 0 (the 1967 button) apart from no choice at all. Testing the
    // number alone for truth would confuse the two.
    QCOMPARE(frm->result(), std::optional<int16_t>(modIndex));
    QVERIFY(!frm->isVisible());
}

void DialogsTest::modYearClosedGivesNoResult()
{
    for (int which : {1, 2}) {
        // One form is opened three times in a row, so each way of leaving it is also checked on a
        // dialog that has been used before.
        auto frm = makeModYear(which);
        frm->open();
        frm->close();
        QVERIFY(!frm->result());
        // Cancel and Escape leave no result either.
        frm->open();
        QTest::mouseClick(frm->CancelButton, Qt::LeftButton);
        QVERIFY(!frm->isVisible() && !frm->result());
        frm->open();
        QTest::keyClick(frm.get(), Qt::Key_Escape);
        QVERIFY(!frm->isVisible() && !frm->result());
    }
}

void DialogsTest::modYearDialogsShowOnlyTheirButtons()
{
    FrmModYear1 one;
    QCOMPARE(one.Label1->text(), ModYearNewFormatMessage);
    // The design's client area with a Cancel row below the group.
    QCOMPARE(one.size(), QSize(499, 167 + 33));
    // QRect::bottom() is top + height - 1, the last row inside the rectangle, so strictly less
    // than the height means the whole button lies within the dialog.
    QVERIFY(one.CancelButton->geometry().bottom() < one.height());
    QCOMPARE(one.CancelButton->geometry().right(), one.Frame1->geometry().right());
    for (QPushButton* button : one.Command1)
        QVERIFY(button && !button->isHidden());
    // Left to right: 1965, 1966, 1967, 1967F2, 1969, 1969EX.
    QVERIFY(one.Command1[2]->x() < one.Command1[5]->x() && one.Command1[5]->x() < one.Command1[3]->x());

    // The second dialog fills only slots 0 to 3 and hides 1 and 3, which leaves 1965 and 1967 on
    // offer. Code that walks Command1 must therefore expect null as well as hidden buttons.
    FrmModYear2 two;
    QCOMPARE(two.Label1->text(), ModYearOldFormatMessage);
    QVERIFY(!two.Command1[0]->isHidden() && !two.Command1[2]->isHidden());
    // The buttons designed outside the client area can neither be seen nor reached by the keyboard.
    QVERIFY(two.Command1[1]->isHidden() && two.Command1[3]->isHidden());
    QVERIFY(!two.Command1[4] && !two.Command1[5]);
}

void DialogsTest::modYearButtonsOfferTheChoicesTheCommandLineNames()
{
    // The pairs hold unique_ptrs, which cannot be copied, so the forms are built in place and the
    // loop takes them by reference.
    const std::pair<std::unique_ptr<FrmModYear>, ModYearDialog> dialogs[] = {
        {makeModYear(1), ModYearDialog::NewFormat}, {makeModYear(2), ModYearDialog::OldFormat}};
    for (const auto& [frm, question] : dialogs) {
        // Slot order is not screen order, so the buttons are sorted by left edge before the
        // comparison. In the first dialog the slots read 0, 1, 2, 5, 3, 4 from left to right,
        // which gives the mods 1, 2, 0, 6, 3, 5. The list from modYearChoices must have that same
        // order, not just the same members.
        std::vector<std::pair<int, int16_t>> shown; // left edge, mod
        // isHidden() tells whether a button was hidden explicitly. isVisible() would be false for
        // all of them here, because the dialogs are never opened.
        for (size_t i = 0; i < frm->Command1.size(); ++i)
            if (frm->Command1[i] && !frm->Command1[i]->isHidden())
                shown.emplace_back(frm->Command1[i]->x(), frm->modIndexOf(static_cast<int>(i)));
        std::sort(shown.begin(), shown.end());
        std::vector<int16_t> mods;
        for (const auto& button : shown)
            mods.push_back(button.second);
        QCOMPARE(mods, fileops::modYearChoices(question));
    }
}

void DialogsTest::installDeleteDialog()
{
    FrmInstallDelete dialog;
    QCOMPARE(dialog.windowTitle(), QString("Install Delete"));
    QCOMPARE(dialog.size(), QSize(353, 128));
    QVERIFY(!dialog.Combo1->isEditable());
    QCOMPARE(dialog.DeleteButton->text(), QString("Delete"));
    QCOMPARE(dialog.DeleteButton->geometry(), QRect(56, 64, 81, 25));
    QCOMPARE(dialog.CancelButton->geometry(), QRect(208, 64, 81, 25));
    // Tab order: Delete, Cancel, the list (and round again).
    auto nextTabStop = [](QWidget* widget) {
        // The focus chain is a ring that also holds widgets the Tab key cannot reach, so those
        // with NoFocus are skipped. The do loop steps at least once and ends at the latest back at
        // a starting widget that takes focus.
        do
            widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus);
        return widget;
    };
    QCOMPARE(nextTabStop(dialog.DeleteButton), static_cast<QWidget*>(dialog.CancelButton));
    QCOMPARE(nextTabStop(dialog.CancelButton), static_cast<QWidget*>(dialog.Combo1));
    QCOMPARE(nextTabStop(dialog.Combo1), static_cast<QWidget*>(dialog.DeleteButton));
    // The test's own handler only counts, so the dialog staying open after Delete is the form's
    // own behaviour.
    int deletes = 0;
    connect(dialog.DeleteButton, &QPushButton::clicked, [&] { ++deletes; });
    dialog.open();
    QTest::mouseClick(dialog.DeleteButton, Qt::LeftButton);
    QVERIFY(dialog.isVisible()); // stays open after a deletion
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(deletes, 1);
}

// A filter alternates descriptions and patterns, split at "|". Each pair becomes one Qt name
// filter, with the patterns in parentheses.
void DialogsTest::filters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("qt");
    QTest::newRow("one pair") << "Kvo .exe Files|*.exe" << QStringList{"Kvo .exe Files (*.exe)"};
    // Semicolons become blanks and the empty piece after a trailing one is dropped: "*.bb1;*.bc1;"
    // gives "(*.bb1 *.bc1)". The "(*.*1)" in the label differs from the patterns, so it stays as
    // plain text and the real ones are added after it.
    QTest::newRow("patterns with ;") << "F1 Files (*.*1)|*.bb1;*.bc1;|F2 Files (*.*2)|*.bb2;"
                                     << QStringList{"F1 Files (*.*1) (*.bb1 *.bc1)", "F2 Files (*.*2) (*.bb2)"};
    // With no "|" at all, the single part serves as both label and pattern, and a leading dot
    // gains a star.
    QTest::newRow("bare extension") << ".lo1" << QStringList{"*.lo1 (*.lo1)"};
    QTest::newRow("bare pattern") << "*.txt" << QStringList{"*.txt (*.txt)"};
    // Three parts leave the last description without a partner, and it then matches every file.
    QTest::newRow("description without pattern") << "All|*.*|Other" << QStringList{"All (*.*)", "Other (*)"};
    // The label already ends in its own pattern, so it is not added a second time.
    QTest::newRow("label showing its pattern") << "All Files (*)|*" << QStringList{"All Files (*)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void DialogsTest::filters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, qt);
    QCOMPARE(toQtFilters(filter), qt);
}

void DialogsTest::initialNames_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("pattern");
    // A wildcard in the last part of the path makes that part a pattern and leaves the file name
    // empty. Backslashes come out as forward slashes in the directory.
    QTest::newRow("pattern") << "C:\\Kvo\\players\\Ann\\setups\\Monza\\*.*2"
                             << "C:/Kvo/players/Ann/setups/Monza"
                             << ""
                             << "*.*2";
    QTest::newRow("file") << "/home/a/Kvo/x.be1"
                          << "/home/a/Kvo"
                          << "x.be1"
                          << "";
    // Without a separator the directory stays empty; no current directory is filled in.
    QTest::newRow("name only") << "x.txt"
                               << ""
                               << "x.txt"
                               << "";
    // The root keeps its slash, since an empty directory would be the same result as for a bare
    // name.
    QTest::newRow("root") << "/x.lo1"
                          << "/"
                          << "x.lo1"
                          << "";
}

void DialogsTest::initialNames()
{
    QFETCH(QString, initial);
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    QFETCH(QString, pattern);
    const InitialName split = splitInitialName(initial);
    QCOMPARE(split.directory, directory);
    QCOMPARE(split.fileName, fileName);
    QCOMPARE(split.pattern, pattern);
}

void DialogsTest::helpTextKeepsEveryByteAndLine()
{
    // The lone byte \xe9 is not valid UTF-8, yet it must come out as one character, U+00E9. Each
    // \r\n turns into a single \n, and the blank line survives.
    const QByteArray bytes("Tunewright v2.7.0\r\nCaf\xe9 racer\r\n\r\nlast line");
    const QString text = helpTextFromBytes(bytes);
    QCOMPARE(text, QString::fromUtf8("Tunewright v2.7.0\nCaf\u00e9 racer\n\nlast line"));

    QTemporaryDir dir;
    const QString path = dir.filePath("manual.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    FrmHelp help(path);
    QCOMPARE(help.windowTitle(), QString("Tunewright Help"));
    QVERIFY(help.Text1->isReadOnly());
    QCOMPARE(help.Text1->font().family(), QString("Arial"));
    QCOMPARE(help.Text1->font().pointSizeF(), 12.0);
    QCOMPARE(help.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // QPlainTextEdit keeps one block per line, so three line breaks make four blocks, the empty
    // line included.
    QCOMPARE(help.Text1->document()->blockCount(), 4);
    QCOMPARE(help.Text1->document()->lastBlock().text(), QString("last line"));
    // A file that cannot be found gives empty text and no exception. QString treats null and empty
    // as equal, so the comparison does not tell them apart.
    QCOMPARE(loadHelpText(dir.filePath("missing.txt")), QString());
}

void DialogsTest::helpWindowIsOneAtATime()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("manual.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("one\r\ntwo");
    file.close();

    FrmHelp* first = FrmHelp::showHelp(path);
    QVERIFY(first->isVisible());
    QVERIFY(!first->parentWidget());
    QCOMPARE(first->frameGeometry().size(), QSize(640, 480));
    // While the window is open, a second call hands back the same pointer instead of building
    // another window.
    QCOMPARE(FrmHelp::showHelp(path), first);
    // Following the window: the text box fills it between the search line and the Close button when the
    // user resizes it (a manual without sections has no contents list beside it).
    QVERIFY(first->Contents->isHidden());
    first->resize(500, 300);
    // The widgets may sit inside nested containers, so their positions are mapped to the window
    // before being compared. right() is left + width - 1, hence 499 for a width of 500.
    const QRect text(first->Text1->mapTo(first, QPoint(0, 0)), first->Text1->size());
    QCOMPARE(text.left(), 0);
    QCOMPARE(text.right(), 499);
    // y + height is the first row below the search line, so equality means the two touch without
    // overlapping. bottom() is the last row of the text itself, so the button has to start
    // strictly beyond it.
    QVERIFY(first->Search->mapTo(first, QPoint(0, 0)).y() + first->Search->height() <= text.top());
    QVERIFY(first->CloseButton->mapTo(first, QPoint(0, 0)).y() > text.bottom());
    QVERIFY(first->CloseButton->mapTo(first, QPoint(0, 0)).y() + first->CloseButton->height() < 300);
    // Escape closes it as it closes every dialog.
    first->activateWindow();
    // Activation depends on the window system and is not immediate, so the key press waits for it.
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first, Qt::Key_Escape);
    // QTRY_VERIFY keeps the event loop running until the condition holds, so the instance may
    // disappear some time after the key press. The pointer in first is not used again from here
    // on.
    QTRY_VERIFY(!FrmHelp::openInstance());
    FrmHelp* second = FrmHelp::showHelp(path);
    QCOMPARE(second->Text1->toPlainText(), QString("one\ntwo"));
    second->CloseButton->click();
    QTRY_VERIFY(!FrmHelp::openInstance());
    QTRY_VERIFY(!FrmHelp::openInstance());
}

void DialogsTest::aboutAndVersion()
{
    VersionInfo version;
    version.major = 2;
    version.minor = 7;
    version.revision = 0;
    version.company = "Tunewright Software";
    QCOMPARE(aboutText(version), QString("v2.7.0 by Tunewright Software"));
    // The minor number stays 7 from above. Numbers of two digits are written in full and single
    // digits get no padding, so this reads 10.7.12.
    version.major = 10;
    version.revision = 12;
    QCOMPARE(aboutText(version), QString("v10.7.12 by Tunewright Software"));

    QtPlatform platform;
    const VersionInfo built = platform.version();
    // The expected text is fixed, so a change to the version or company that the platform reports
    // has to be made here too.
    QCOMPARE(aboutText(built), QString("v2.7.0 by Tunewright Software"));
    QCOMPARE(platform.programDirectory(), QCoreApplication::applicationDirPath());
    QVERIFY(!platform.programDirectory().endsWith('/'));
}

void DialogsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");
    // The first argument is the program's own name and never becomes part of the command line.
    QTest::newRow("none") << QStringList{"tunewright"} << "";
    QTest::newRow("one path") << QStringList{"tunewright", "C:\\Kvo\\Players\\Ann\\Setups\\Spa\\x.be1"}
                              << "C:\\Kvo\\Players\\Ann\\Setups\\Spa\\x.be1";
    // A path with a blank that arrives unquoted is cut in two; joining the pieces with one blank
    // restores it.
    QTest::newRow("path split at blanks")
        << QStringList{"tunewright", "/home/a/Kvo", "Racing/Players/x.be1"} << "/home/a/Kvo Racing/Players/x.be1";
    // The history file is the program's own option, not part of the launcher's path.
    QTest::newRow("history file first") << QStringList{"tunewright", "--history-db", "/tmp/h.sqlite", "/k/x.be1"}
                                        << "/k/x.be1";
    // The option may stand after the path as well as before it. In this form its value is in the
    // same argument, while the separate form above also takes the argument that follows.
    QTest::newRow("history file joined") << QStringList{"tunewright", "/k/x.be1", "--history-db=/tmp/h.sqlite"}
                                         << "/k/x.be1";
}

void DialogsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    QCOMPARE(commandLineFromArguments(arguments), commandLine);
}

void DialogsTest::messageBoxesShowTextIconAndAnswer()
{
    QtDialogs dialogs(nullptr, "Tunewright");
    // Text, title and icon are copied out while the box is up, so they can still be compared after
    // the dialog call has returned.
    struct Seen
    {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    } seen;
    // Answers the next modal box with the given button once it is up.
    auto answer = [&seen](QMessageBox::StandardButton button) {
        // The box runs its own event loop until it is answered, so the timer has to be started
        // before the call that opens it. It then fires inside that loop, when the box is the
        // active modal widget.
        QTimer::singleShot(0, [&seen, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The values are read before the click, because the click ends the box. button()
            // returns null for a button the box does not have, so each box must offer the answer
            // asked for.
            seen = {box->text(), box->windowTitle(), box->icon()};
            box->button(button)->click();
        });
    };
    answer(QMessageBox::Ok);
    dialogs.message("This installation directory is already installed.", MessageIcon::Warning);
    QCOMPARE(seen.text, QString("This installation directory is already installed."));
    QCOMPARE(seen.title, QString("Tunewright"));
    QCOMPARE(seen.icon, QMessageBox::Warning);

    answer(QMessageBox::Yes);
    // Yes has to come back as true and No as false. The second call passes its own title, which
    // replaces the one given to the QtDialogs constructor.
    QVERIFY(dialogs.askYesNo("Do you want to save the current settings first?"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    answer(QMessageBox::No);
    QVERIFY(!dialogs.askYesNo("Do you want to save the current settings first?", "Open"));
    QCOMPARE(seen.title, QString("Open"));
}

TW_TEST(DialogsTest)
#include "DialogsTest.moc"
