// Sharing from the window: the code it copies is the command line's for the same file, a pasted code opens
// the compare window with that setup as the other one (Use All then undoable), bad codes give their one
// message and change nothing, Save Shared Setup As writes the file into the track folder, the QR code reads
// back as the code, and the setup sheet is one PDF page holding the car and every value.
#include "FileWindow.h"
#include "common/TestRegistry.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/compare/ShownValues.h"
#include "gui/tools/CompareWindow.h"
#include "gui/tools/ComparisonModel.h"
#include "gui/tools/ShareCommands.h"
#include "gui/tools/ShareDialogs.h"
#include "gui/ui/FormControls.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FormState.h"
#include "gui/window/OpenSetup.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace tw;
using namespace tw::test;

namespace {

// The ShareCommands object is looked up in the QObject tree below the window's OpenSetup. The
// result is dereferenced unchecked, so the object must already be parented there when a test asks
// for it.
ShareCommands& share(FileWindow& w)
{
    return *w.form().openSetup().findChild<ShareCommands*>();
}

// findChildren searches the whole tree and also returns hidden windows, so a count taken here does
// not depend on what is visible.
QList<CompareWindow*> compareWindows(FileWindow& w)
{
    return w.form().findChildren<CompareWindow*>();
}

// Runs a helper program to its end and returns its standard output, line end included. A program
// that cannot start, crashes, returns non-zero or takes longer than 60 seconds stops the whole
// test run through qFatal, so callers need not check for failure.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The exit status is tested before the exit code, because the code means nothing after a
    // crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// No --notes is passed, so the code carries the setup without its notes. trimmed() drops the line
// end of the output, which would otherwise spoil an exact comparison with the window's code.
QString cliShare(const QString& path, const QString& mod)
{
    return run(TW_BUILD_PROGRAM_DIR "/tunewright-cli", {"share", "--mod", mod, path}).trimmed();
}

const QString Pressure = QStringLiteral("LF Tire Pressure, psi");
// The name ends in the chassis code of mod 0, chassis 0, and then the formula index plus one, so
// "1" stands for formula 0.
const QString OtherName = "other." + catalogue::chassisCode(0, 0) + "1";
// The chassis code alone does not settle the mod for this file, so opening it brings up the
// mod-year question. This answer picks mod index 0, the 1967 one.
const FileWindow::ModYearAnswer Old1967{ModYearDialog::OldFormat, 0};
// A file of the source tree, so tests read it or hand it to the command line, and open or write
// only copies.
const QString RaceGt = QStringLiteral(TW_SOURCE_DIR "/demo/Kvo/Players/Bob/Setups/Monza/race.ga1");

// Returns the first row with exactly this caption, unit included, or -1 when there is none. cell()
// passes the result on to the model unchecked.
int rowOf(CompareWindow& window, const QString& caption)
{
    const auto& rows = window.model()->comparison().rows;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].caption == caption)
            return static_cast<int>(i);
    return -1;
}

QString cell(CompareWindow& window, const QString& caption, int column)
{
    return window.model()->index(rowOf(window, caption), column).data().toString();
}

} // namespace

// Each test builds its own FileWindow, so no setup or undo history passes from one test to the
// next. Besides tunewright-cli in the build directory, the tests need zbarimg, pdfinfo and
// pdftotext to be found by name, since run() ends the test run when a program cannot start.
class ShareWindowTest : public QObject
{
    Q_OBJECT

    // The 1967 default with the LF tire pressure at 30 (28 in the default) and steering 12 (14).
    static QString otherFile(FileWindow& w)
    {
        // The inner call writes the pressure, 30 at 92, and the outer one the steering ratio, 12
        // at 252. These two edits are the reason the comparison later counts 2 differing rows, so
        // a third edit here would need that count changed.
        return w.put(OtherName, withFloat(withFloat(w.defaultBytes("67"), 92, 30.0f), 252, 12.0f));
    }

private slots:
    void aPastedCodeOpensTheCompareWindow()
    {
        // Sender and receiver are two separate windows, so the values seen in the second one can
        // have come only through the text of the code.
        FileWindow sender;
        const QString path = otherFile(sender);
        sender.open(path, Old1967);
        const std::optional<QString> code = share(sender).currentCode(false);
        // A failed QVERIFY returns from the test, so the dereferences of code below do not meet an
        // empty optional.
        QVERIFY(code);
        // The window and the command line give one code for one file.
        QCOMPARE(*code, cliShare(path, "1967"));

        FileWindow w;
        // Taken before the dialog exists and compared twice: after the compare window has opened,
        // and again after Use All has been undone.
        const QStringList before = w.shown();
        // Pasted with the chat line around it.
        PasteShareCodeDialog dialog(share(w).actions(), "try this: " + *code + " (dry)", nullptr);
        // The field holds the bare code: "try this: " before it and " (dry)" after it are both
        // gone.
        QCOMPARE(dialog.codeField()->text(), *code);
        QCOMPARE(dialog.findChild<QLabel*>("CodeHolds")->text(),
                 OtherName + ": " + catalogue::chassisName(0, 0) + " (1967)");
        dialog.compareButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(compareWindows(w).size(), 1);
        CompareWindow& window = *compareWindows(w).first();
        // The receiver has no file of this name, so the name in the title comes out of the code
        // itself.
        QCOMPARE(window.windowTitle(), "Compare - Share code: " + OtherName);
        // Mine is the receiver's untouched default with 28, Other the setup from the code with 30.
        // Swapped columns would show here at once.
        QCOMPARE(cell(window, Pressure, ComparisonModel::MineColumn), QString("28"));
        QCOMPARE(cell(window, Pressure, ComparisonModel::OtherColumn), QString("30"));
        QCOMPARE(cell(window, "Steering Ratio", ComparisonModel::OtherColumn), QString("12"));
        QCOMPARE(window.model()->comparison().differing, 2);
        QCOMPARE(w.shown(), before);

        window.useAllButton()->click();
        QCOMPARE(cell(window, Pressure, ComparisonModel::MineColumn), QString("30"));
        // A single undo() has to bring back both the pressure and the steering ratio, so Use All
        // must reach the stack as one step.
        w.form().history().stack().undo();
        QCOMPARE(w.shown(), before);
        QVERIFY(w.dialogs().verifyDone());
    }

    void includeNotesCarriesTheNotesBesideTheFile()
    {
        FileWindow w;
        CopyShareCodeDialog without(share(w).actions(), nullptr);
        QVERIFY(!without.includeNotes()->isEnabled()); // the default has no notes

        const QString path = w.put("race.ga1", readFile(RaceGt));
        // The notes belong to the setup by name: the whole file name plus .notes.txt, here
        // race.ga1.notes.txt. The file has to be there before the dialog is built, because the
        // next checks expect the box to be enabled from the start.
        writeFile(path + ".notes.txt", "Lesmo: one click stiffer.");
        w.open(path);
        CopyShareCodeDialog dialog(share(w).actions(), nullptr);
        QVERIFY(dialog.includeNotes()->isEnabled());
        // Read before the box is clicked, since the click puts a different code, the one with the
        // notes, into the same field.
        const QString plain = dialog.codeField()->text();
        QCOMPARE(plain, cliShare(path, "GT"));
        dialog.includeNotes()->click();
        const auto read = sharing::readShareCode(dialog.codeField()->text());
        // readShareCode returns a variant. If the text could not be read as a code, std::get
        // throws and the test fails here.
        QCOMPARE(std::get<sharing::SharedSetup>(read).notes, QString("Lesmo: one click stiffer."));
        dialog.copy();
        // copy() comes after the click, so the clipboard must hold the code with the notes and not
        // the plain one.
        QCOMPARE(QGuiApplication::clipboard()->text(), dialog.codeField()->text());
    }

    void badCodesChangeNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The rows for damaged and foreign codes start from this one valid GT code and each spoils
        // a single thing, so the message can be traced to that one cause.
        const QString gt = cliShare(RaceGt, "GT");
        QTest::newRow("cut short") << gt.left(100)
                                   << "This share code is cut short.  Copy the whole line again, up to its last "
                                      "character.";
        // The replacement must differ from the character it replaces, or the code would stay
        // valid: a Q at index 60 becomes R, and anything else becomes Q.
        QTest::newRow("one character changed")
            << QString(gt).replace(60, 1, gt[60] == 'Q' ? "R" : "Q")
            << "This share code is damaged: its checksum does not match what it carries.  Copy it again from where "
               "it was shared.";
        // Just the version number changes, from 1 to 7. The reader must name that version instead
        // of calling the code damaged.
        QTest::newRow("wrong version") << QString(gt).replace("tunewright:1:", "tunewright:7:")
                                       << "This share code has version 7, and this Tunewright reads version 1 only.  "
                                          "A newer Tunewright may read it.";
        // The code itself is intact here. It is refused because the fresh window has mod 0,
        // chassis 0 open while the code holds a GT car.
        QTest::newRow("another car") << gt
                                     << "This share code holds a setup for the Ford MkIIB-Ford V8 7.0L (GT), not for "
                                        "the " +
                                            catalogue::chassisName(0, 0) +
                                            " (1967) you have open.  Open a setup of that car to compare, or keep it "
                                            "with Save Shared Setup As...";
        QTest::newRow("not a code") << "race.ga1"
                                    << "This text is not a Tunewright share code.  A share code is one line that "
                                       "begins with \"tunewright:\".";
    }

    void badCodesChangeNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        FileWindow w;
        const QStringList before = w.shown();
        QVERIFY(!share(w).compareCode(text));
        // The whole list is compared, so a second message would fail the row as well as a wrong
        // one.
        QCOMPARE(w.dialogs().messageTexts(), QStringList{message});
        QCOMPARE(w.dialogs().messages.first().icon, MessageIcon::Warning);
        QVERIFY(compareWindows(w).isEmpty());
        QCOMPARE(w.shown(), before);
        // count() includes undone commands, so a change that was made and then taken back would
        // still show up here.
        QCOMPARE(int(w.form().history().stack().count()), 0);
    }

    void aModThatIsNotInstalledIsRefused()
    {
        FileWindow w;
        // The GT program is removed after the window has started, so the refusal has to follow
        // from what is on the disk when the code is saved and not from what start-up found.
        QVERIFY(QFile::remove(w.h.installation.path() + "/kvocGT.exe"));
        QVERIFY(!share(w).saveCode(cliShare(RaceGt, "GT")));
        QCOMPARE(w.dialogs().messageTexts(),
                 QStringList{"This share code holds a setup for the GT mod, which isn't installed in the selected "
                             "installation."});
    }

    void saveSharedSetupAsWritesTheFileIntoTheTrackFolder()
    {
        FileWindow w;
        QTemporaryDir in;
        writeFile(in.filePath("race.ga1"), readFile(RaceGt));
        writeFile(in.filePath("race.ga1.notes.txt"), "Parabolica: late apex.");
        // cliShare() does not fit here because it leaves out the notes. --mod can be omitted,
        // since "ga" in race.ga1 is a chassis code of the GT mod alone.
        const QString code =
            run(TW_BUILD_PROGRAM_DIR "/tunewright-cli", {"share", "--notes", in.filePath("race.ga1")}).trimmed();
        const QString target = w.h.installation.trackDir("Ann", "Monza") + "/race.ga1";
        // The answer to the save dialog has to be queued before saveCode(), which asks for the
        // file name while it runs.
        w.dialogs().expectSaveFile(target);
        QSignalSpy saved(&w.form().openSetup(), &OpenSetup::setupSaved);
        QVERIFY(share(w).saveCode(code));
        // The source lies in a temporary folder that names no player or track, so the proposed
        // folder, Ann's Monza, comes from the window's own selection and the file name from the
        // code.
        QCOMPARE(w.dialogs().fileRequests.last().initialName, target);
        // Byte for byte the same file: the trip through the code loses nothing, and the notes
        // arrive beside it under the new path.
        QCOMPARE(readFile(target), readFile(RaceGt));
        QCOMPARE(readFile(target + ".notes.txt"), QByteArray("Parabolica: late apex."));
        QCOMPARE(saved.size(), 1);
        QVERIFY(w.dialogs().messages.isEmpty());
        QVERIFY(w.dialogs().verifyDone());
    }

    void theQrCodeReadsBackAsTheCode()
    {
        FileWindow w;
        const QString code = *share(w).currentCode(false);
        QrCodeDialog dialog(code, "x.lo1", w.dialogs(), QString(), nullptr);
        QTemporaryDir dir;
        // What the dialog shows and what Save as PNG writes.
        const QString shown = dir.filePath("shown.png");
        // The picture is saved exactly as the dialog shows it, so a code drawn too small or
        // without contrast on screen would fail to decode.
        QVERIFY(dialog.picture()->pixmap().toImage().save(shown));
        const QString saved = dir.filePath("saved.png");
        w.dialogs().expectSaveFile(saved);
        dialog.saveAsPng();
        // --raw leaves out the symbol type that zbarimg puts before the data, and trimmed()
        // removes the line end, so what remains must equal the code.
        for (const QString& file : {shown, saved})
            QCOMPARE(run("zbarimg", {"--raw", "-q", file}).trimmed(), code);
    }

    // The printer's own resolution, far above the PDF writer's: text and charts keep their size on paper.
    void aPrintedSheetLooksLikeTheExportedOne()
    {
        FileWindow w;
        w.open(w.put("race.ga1", readFile(RaceGt)));
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        // printSheet() draws on a printer the caller has set up, so the paper is chosen here. It
        // uses the same locale as the window, or the two sheets could differ in page size.
        printer.setPageSize(sheetPageSize(w.form().openSetup().displayOptions().locale));
        share(w).printSheet(printer);
        QVERIFY(share(w).exportSheet(dir.filePath("exported.pdf")));
        // -layout keeps the placing of the text in the output, so columns that shift or wrap at
        // the printer's resolution make the two texts differ. The final "-" sends the text to
        // standard output, where run() reads it.
        QCOMPARE(run("pdftotext", {"-layout", dir.filePath("printed.pdf"), "-"}),
                 run("pdftotext", {"-layout", dir.filePath("exported.pdf"), "-"}));
        QVERIFY(run("pdfinfo", {dir.filePath("printed.pdf")}).contains(QRegularExpression("Pages:\\s+1\\n")));
    }

    void thePaperFollowsTheLocale()
    {
        QCOMPARE(sheetPageSize(QLocale("en_US")).id(), QPageSize::Letter);
        // This row tells US units from imperial ones: Qt gives en_GB the UK imperial system, so it
        // takes A4 although it is not metric.
        QCOMPARE(sheetPageSize(QLocale("en_GB")).id(), QPageSize::A4);
        QCOMPARE(sheetPageSize(QLocale("de_DE")).id(), QPageSize::A4);
        QCOMPARE(sheetPageSize(QLocale::c()).id(), QPageSize::A4);
    }

    void theSetupSheetIsOnePageWithEveryValue_data()
    {
        QTest::addColumn<int>("units");
        // The number is the index of the OptUnits button the test clicks, 0 for English and 1 for
        // metric.
        QTest::newRow("English") << 0;
        QTest::newRow("metric") << 1;
    }

    void theSetupSheetIsOnePageWithEveryValue()
    {
        QFETCH(int, units);
        FileWindow w;
        w.open(w.put("race.ga1", readFile(RaceGt)));
        w.controls().OptUnits[size_t(units)]->click();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sheet.pdf");
        QVERIFY(share(w).exportSheet(pdf));
        QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
        // Letter where the locale measures in US units, else A4.
        const bool us = w.form().openSetup().displayOptions().locale.measurementSystem() == QLocale::ImperialUSSystem;
        // pdfinfo gives sizes in points, 72 to the inch: 612 x 792 is 8.5 x 11 inches. A4 does not
        // come out in whole points, so its pattern allows decimals after 595 and 841.
        QVERIFY(run("pdfinfo", {pdf})
                    .contains(QRegularExpression(us ? "Page size:\\s+612 x 792 pts \\(letter\\)"
                                                    : "Page size:\\s+595.* x 841.*A4")));
        const QString text = run("pdftotext", {"-layout", pdf, "-"});
        // race.ga1 is read from Bob's folder in the source tree, yet the sheet must say Ann, the
        // player of the window that has the copy open.
        for (const QString& expected : {"Ford MkIIB-Ford V8 7.0L", "Mod GT", "Formula P", "Player: Ann", "Track: Monza",
                                        "File: race.ga1", "Notes"})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        const SetupDocument& document = w.state().Document;
        for (const compare::ShownValue& value : compare::shownValues(document, w.form().openSetup().displayOptions())) {
            // Values the window hides for this car are not expected on the sheet either.
            if (!value.shown)
                continue;
            // The corners' captions head a table's rows and columns.
            const QString caption = QRegularExpression("^(LF|RF|LR|RR) ").match(value.caption).hasMatch()
                                        ? value.caption.mid(3)
                                        : value.caption;
            // "LF Tire Pressure, psi" is looked for as "Tire Pressure, psi", because the corner
            // stands in the table's heading. A caption without a corner must be followed by two
            // spaces, the gap before its value, so a longer caption that merely begins the same
            // way does not count. Mod, chassis and formula are let through, as the sheet's head
            // words them differently, for example "Mod GT".
            QVERIFY2(text.contains(caption + (caption == value.caption ? "  " : "")) || caption.startsWith("Mod") ||
                         caption.startsWith("Chassis") || caption.startsWith("Formula"),
                     qPrintable(caption));
            // Searched for in the whole text, so this proves that the value is printed somewhere,
            // not that it stands beside its own caption.
            for (const QString& label : value.labels)
                QVERIFY2(text.contains(label.trimmed()), qPrintable(value.caption + ": " + label));
        }
        QVERIFY(text.contains(units == 0 ? "psi" : "kPa"));
    }
};

TW_TEST(ShareWindowTest)

#include "ShareWindowTest.moc"
