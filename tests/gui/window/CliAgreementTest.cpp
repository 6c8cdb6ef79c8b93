// The command line gives the window's own results: its report is byte for byte what Export Text File
// writes for the same file, and its conversion what Save As writes with the same Save As Format.
#include "FileWindow.h"
#include "common/CliProcess.h"
#include "common/TestRegistry.h"

#include "core/files/TextReport.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

// Returns the program's output as UTF-8 bytes, so that it can be compared with the bytes of an
// exported file.
QByteArray cliBytes(const QStringList& arguments)
{
    return test::cliOutput(arguments).toUtf8();
}

} // namespace

class CliAgreementTest : public QObject
{
    Q_OBJECT

private slots:
    void reportIsTheExport_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mod");
        // The answer and the mod column go together: 0 with "1967", 3 with "1969", and -1 with an
        // empty mod, where neither the window nor the command line is told the year.
        QTest::addColumn<int>("choice"); // the mod-year answer, -1 for none
        QTest::newRow("1966 by its code") << "66"
                                          << "x.be1"
                                          << "" << -1;
        QTest::newRow("1969 with wings") << "69"
                                         << "y.lo1"
                                         << "1969" << 3;
        QTest::newRow("1967 short") << "67"
                                    << "z.lo3"
                                    << "1967" << 0;
    }
    void reportIsTheExport()
    {
        QFETCH(QString, stem);
        QFETCH(QString, name);
        QFETCH(QString, mod);
        QFETCH(int, choice);
        FileWindow w;
        // The changed pressure sets the file apart from the defaults, so a report made from
        // default values would not match.
        const QString path = w.put(name, withFloat(w.defaultBytes(stem), 92, 31.0f));
        // Left empty, it tells open to expect no mod-year question.
        std::optional<FileWindow::ModYearAnswer> answer;
        // The question comes in two forms, and the test must name the one that appears: the new
        // format for the "69" file, the old format for "67".
        if (choice >= 0)
            answer = FileWindow::ModYearAnswer{stem == "69" ? ModYearDialog::NewFormat : ModYearDialog::OldFormat,
                                               int16_t(choice)};
        w.open(path, answer);
        w.controls().MnuExport->trigger();
        QVERIFY(w.dialogs().verifyDone());
        const QByteArray exported = readFile(reportPath(w.h.program.path(), name));

        // The same program directory and the same file as the window used, so both sides start
        // from equal input.
        QStringList arguments{"report", "--program-dir", w.h.program.path(), path};
        if (!mod.isEmpty())
            arguments << "--mod" << mod;
        QCOMPARE(cliBytes(arguments), exported);
    }

    void convertIsSaveAsWithTheFormat_data()
    {
        QTest::addColumn<bool>("toShort");
        QTest::addColumn<QString>("stem");
        QTest::newRow("short to long") << false << "67";
        QTest::newRow("long to short") << true << "67";
    }
    void convertIsSaveAsWithTheFormat()
    {
        QFETCH(bool, toShort);
        QFETCH(QString, stem);
        FileWindow w;
        QByteArray bytes = withFloat(w.defaultBytes(stem), 92, 31.0f);
        // The default file is short, so shortening needs a long file first. The window makes it,
        // and the size check proves that the start really is long, 272 bytes against 264.
        if (toShort) {
            // The long form of the same setup, as Save As Long Format writes it.
            const QString shortPath = w.put("short.lo1", bytes);
            w.open(shortPath, FileWindow::ModYearAnswer{ModYearDialog::OldFormat, 0});
            w.controls().MnuLongFormat->trigger();
            w.dialogs().expectSaveFile(w.h.installation.trackDir("Ann", "Monza") + "/long.lo1");
            w.controls().MnuSaveAs->trigger();
            bytes = readFile(w.h.installation.trackDir("Ann", "Monza") + "/long.lo1");
            QCOMPARE(bytes.size(), 272);
        }
        const QString path = w.put("setup.lo1", bytes);
        // Which question appears follows the format of the file being opened, the reverse of the
        // target: a long file, about to be shortened, gets the new-format one.
        w.open(path, FileWindow::ModYearAnswer{toShort ? ModYearDialog::NewFormat : ModYearDialog::OldFormat, 0});
        (toShort ? w.controls().MnuShortFormat : w.controls().MnuLongFormat)->trigger();
        const QString saved = w.h.installation.trackDir("Ann", "Monza") + "/saved.lo1";
        w.dialogs().expectSaveFile(saved);
        w.controls().MnuSaveAs->trigger();
        QVERIFY(w.dialogs().verifyDone());

        // The converted file keeps its input's name, so a directory of its own keeps it apart from
        // the input and from the window's result.
        QTemporaryDir out;
        cliBytes({"convert", "--program-dir", w.h.program.path(), "--mod", "1967", "--to", toShort ? "short" : "long",
                  "-o", out.path(), path});
        QCOMPARE(readFile(out.filePath("setup.lo1")), readFile(saved));
        // Equality alone would also hold for two files that are both wrong or both empty; the
        // length shows that the conversion took place.
        QCOMPARE(readFile(saved).size(), toShort ? 264 : 272);
    }
};

TW_TEST(CliAgreementTest)
#include "CliAgreementTest.moc"
