// The window's start-up on a known disk: each mod's default, a launcher's path, and the settings and
// data faults that end the program with their message.
#include "WindowActions.h"
#include "common/FormHarness.h"
#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/files/FileMessages.h"
#include "core/library/SetupNotes.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/LineElement.h"
#include "gui/ui/PictureArea.h"
#include "gui/window/ChartView.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <fcntl.h>

using namespace tw;
using namespace tw::test;

// Lets the enum travel through QVariant, which the test data columns need. The macro has to stand
// outside all namespaces and before the first use of the type in a column.
Q_DECLARE_METATYPE(tw::MessageIcon)

namespace {

const QString SettingsFile = QStringLiteral("Tunewright Program Settings.ini");
// These texts are compared letter for letter, the two spaces after a full stop included.
const QString NotValid = QStringLiteral("Your saved Tunewright Program Settings.ini file is not valid.  Please delete "
                                        "any existing file and restart the program to try again.");
const QString Missing =
    QStringLiteral("You are missing the program's saved Program Settings file.  Please select your kvo.exe file.");
const QString AskAgain = QStringLiteral(
    "Tunewright needs the simulator's kvo.exe to start.  It will ask for it again the next time it starts.");

// Builds the contents of a settings file with CRLF after each value, the last one too: {"0", "1"}
// gives "0\r\n1\r\n".
QByteArray lines(const QStringList& values)
{
    return (values.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A shipped data file with one field of the given lines replaced.
QByteArray shippedWith(const QString& name, const QList<int>& lineNumbers, int field, const QString& value)
{
    QStringList lines = QString::fromLatin1(readFile(TW_BUILD_PROGRAM_DIR "/" + name)).split("\r\n");
    for (int k : lineNumbers) {
        QStringList fields = lines[k].split(',');
        fields[field] = value;
        lines[k] = fields.join(',');
    }
    return lines.join("\r\n").toLatin1();
}

// Gives 0 up to count - 1, so upTo(3) is 0, 1, 2, and 0 gives an empty list.
QList<int> upTo(int count)
{
    QList<int> numbers;
    for (int k = 0; k < count; ++k)
        numbers << k;
    return numbers;
}

// Runs the start-up; true when it ended the program.
bool startEnds(FormHarness& h, const QString& commandLine = QString())
{
    // The end of the program arrives as a ProgramEnd exception. Any other exception passes through
    // and is not taken for an orderly end.
    try {
        h.start(commandLine);
    } catch (const ProgramEnd&) {
        return true;
    }
    return false;
}

} // namespace

// The tests share one order: build the harness, save the choices, then spoil files or queue dialog
// answers, and start last. Start-up reads the disk and asks its questions while it runs, so
// anything prepared after start() comes too late.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void eachModDefault_data()
    {
        QTest::addColumn<int>("mod");
        for (int mod = 0; mod < catalogue::ModCount; ++mod)
            QTest::newRow(qPrintable(catalogue::modName(mod))) << mod;
    }
    void eachModDefault()
    {
        QFETCH(int, mod);
        FormHarness h;
        h.saveChoices({.mod = int16_t(mod)});
        StartupForm& form = h.start();

        const FormState& s = h.state();
        // windowTitle() returns the "[*]" placeholder as it was set. Qt replaces it on screen
        // according to isWindowModified(), which is why the next line checks that state
        // separately.
        QCOMPARE(form.windowTitle(), "Tunewright v2.7.0 - " + catalogue::defaultSetupFileName(mod) + "[*]");
        QVERIFY(!form.isWindowModified());
        QCOMPARE(s.Document.SetupFileName, catalogue::defaultSetupFileName(mod));
        QCOMPARE(h.controls().Label4->text(), s.Document.SetupFileName);
        QCOMPARE(h.controls().Combo2->currentText(), catalogue::modName(mod));
        QCOMPARE(h.controls().Combo3->currentIndex(), 0);
        QVERIFY(!s.Document.isModified());
        QCOMPARE(s.StartedWithFile, int16_t(0));
        // -1 means armed. Start-up must leave all five flags armed, or later picks by the user in
        // these lists would do nothing.
        QCOMPARE((QList<int>{s.ModSelectArmed, s.ChassisSelectArmed, s.TrackSelectArmed, s.FormulaSelectArmed,
                             s.InstallSelectArmed}),
                 (QList<int>{-1, -1, -1, -1, -1}));
        // Both ends count, so this covers 33 labels. A slot that start-up forgot to fill would
        // have an empty text.
        for (int slot = 0; slot <= 32; ++slot)
            QVERIFY2(!h.controls().Label1[static_cast<size_t>(slot)]->text().isEmpty(),
                     qPrintable(QString::number(slot)));
        for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
            QVERIFY(!h.controls().Label2[static_cast<size_t>(slot)]->text().isEmpty());
        // A combo box without a selection has index -1, so this asks that each drivetrain list
        // shows an entry.
        for (QComboBox* list : h.controls().Combo1)
            QVERIFY(list->currentIndex() >= 0);
        QVERIFY(h.dialogs.messages.isEmpty());
    }

    void launcherPath_data()
    {
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("setups");
        QTest::addColumn<QString>("track");

        QTest::newRow("as on disk") << "Players"
                                    << "Bob"
                                    << "Setups"
                                    << "Spa";
        // The folders on disk keep their capitals, so on a file system that tells case apart the
        // program has to match each part of the path itself.
        QTest::newRow("other letter case") << "players"
                                           << "bob"
                                           << "setups"
                                           << "spa";
    }
    void launcherPath()
    {
        QFETCH(QString, players);
        QFETCH(QString, player);
        QFETCH(QString, setups);
        QFETCH(QString, track);

        FormHarness h;
        // The saved mod, chassis and formula all differ from those of the file, so the values
        // checked below can come only from the path.
        h.saveChoices({.mod = 0, .chassis = 3, .formula = 0});
        // "ga" is a GT code only, and digit 2 the second formula.
        const QString onDisk =
            h.installation.putSetup("Bob", "Spa", "fast.ga2", h.program.read("GT Tunewright Default.kvdef"));
        // Written before the start, since the notes are expected to show as soon as the window is
        // up.
        writeFile(library::notesPath(onDisk), "Wet race");
        // Backslashes separate the parts as in a Windows path. Where the native separator is "/",
        // the installation part keeps its slashes, so the program gets a mixture of both.
        const QString path = QDir::toNativeSeparators(h.installation.path()) + "\\" + players + "\\" + player + "\\" +
                             setups + "\\" + track + "\\fast.ga2";
        h.start(path);

        const FormState& s = h.state();
        QCOMPARE(s.Document.ModIndex, int16_t(catalogue::ModGT));
        QCOMPARE(s.Document.ChassisIndex, int16_t(0));
        QCOMPARE(s.Document.FormulaIndex, int16_t(1));
        QCOMPARE(h.controls().Combo6->currentText(), QStringLiteral("AT"));
        // The list shows the name as it is on disk, "Bob", also for the row whose path says "bob".
        QCOMPARE(h.controls().Combo4->currentText(), QStringLiteral("Bob"));
        QCOMPARE(h.controls().Combo5->currentText(), QStringLiteral("Spa"));
        QCOMPARE(s.Document.SetupFileName, QStringLiteral("fast.ga2"));
        QVERIFY(!s.Document.isModified());
        // Zero as after a plain start: once start-up is over, the flag no longer tells the two
        // apart.
        QCOMPARE(s.StartedWithFile, int16_t(0));
        QVERIFY(h.dialogs.messages.isEmpty());
        // The document's own file, as after Open: its notes show, and Save over it asks nothing.
        QCOMPARE(h.controls().LabelNotes->toolTip(), QStringLiteral("Wet race"));
        // The step makes the document modified. Without it the last check would pass even if Save
        // did nothing.
        h.controls().CmdInc[0]->click();
        h.form->context().files->MnuSave_Click();
        QVERIFY(h.dialogs.verifyDone());
        QVERIFY(h.dialogs.messages.isEmpty());
        QVERIFY(!s.Document.isModified());
    }

    // A path the program cannot take is said in its own words, and the start goes on with the default.
    void launcherPathNotTakenStartsOnTheDefault_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("one folder below a track") << "deeper";
        QTest::newRow("name not valid UTF-8") << "latin1";
    }
    void launcherPathNotTakenStartsOnTheDefault()
    {
        QFETCH(QString, kind);
        FormHarness h;
        h.saveChoices({});
        const QByteArray bytes = h.program.read("GT Tunewright Default.kvdef");
        QString path;
        if (kind == "deeper") {
            // The file lies in a folder x inside the track folder. It exists and holds a valid
            // setup, so its place is the one reason to refuse it.
            path = h.installation.trackDir("Bob", "Spa") + "/x/t.ga1";
            QDir().mkpath(paths::directoryOf(path));
            writeFile(path, bytes);
        } else {
            // A lone byte E9 followed by a dot is é in Latin-1 but no valid UTF-8. The name is
            // therefore put together as raw bytes and does not pass through QString.
            const QByteArray raw = QFile::encodeName(h.installation.trackDir("Bob", "Spa")) + "/lat\xe9.ga1";
            QFile file;
            const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            // AutoCloseHandle hands the descriptor over to the QFile, so close() below also closes
            // fd.
            QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            file.write(bytes);
            file.close();
            // Decoding cannot keep the stray byte, so this string no longer names the file on
            // disk. The program has to notice that and say so.
            path = QFile::decodeName(raw);
        }
        h.start(path);

        const FormState& s = h.state();
        const QString expected = kind == "deeper" ? catalogue::messages::launcherPathNotInTrack(path)
                                                  : catalogue::messages::launcherPathNotUtf8(path);
        QCOMPARE(h.dialogs.messageTexts(), QStringList{expected});
        QCOMPARE(s.Document.SetupFileName, catalogue::defaultSetupFileName(0));
        // The image must equal the default file byte for byte, so nothing of the refused file may
        // be left in the document.
        QCOMPARE(s.Document.Image.bytes(), h.program.read(s.Document.SetupFileName));
        QCOMPARE(s.StartedWithFile, int16_t(0));
        QVERIFY(!s.Ended);
    }

    void startFaultsEndTheProgram_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageIcon>("icon");

        // The file is a good setup in a proper player and track folder, but in an installation the
        // settings do not know.
        QTest::newRow("launcher path outside the installations")
            << "elsewhere" << catalogue::messages::UnknownInstallation << MessageIcon::Critical;
        QTest::newRow("missing default setup")
            << "no default" << catalogue::messages::MissingDefaultSetup << MessageIcon::Critical;
        QTest::newRow("units 2") << "units" << catalogue::messages::CorruptedSettings << MessageIcon::Critical;
        QTest::newRow("saved mod not installed")
            << "no exe" << catalogue::messages::CorruptedSettings << MessageIcon::Critical;
        QTest::newRow("saved formula 3") << "formula" << catalogue::messages::CorruptedSettings
                                         << MessageIcon::Critical;
    }
    void startFaultsEndTheProgram()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(MessageIcon, icon);

        FormHarness h;
        // One field at most gets a bad value, and the rest stay valid, so the message has a single
        // cause.
        h.saveChoices({.formula = int16_t(fault == "formula" ? 3 : 0), .units = int16_t(fault == "units" ? 2 : 0)});
        // Declared outside the if so that this second installation still exists when start-up
        // looks at the path.
        TempInstallation other;
        QString commandLine;
        if (fault == "elsewhere")
            commandLine = other.putSetup("Ann", "Monza", "fast.ga1", h.program.read("GT Tunewright Default.kvdef"));
        if (fault == "no exe")
            QVERIFY(QFile::remove(h.installation.path() + "/kvo.exe"));
        if (fault == "no default")
            QVERIFY(QFile::remove(h.program.file(catalogue::defaultSetupFileName(0))));

        QVERIFY(startEnds(h, commandLine));
        // Just the last message is compared, the one shown as the program ends.
        QCOMPARE(h.dialogs.messageTexts().last(), message);
        QCOMPARE(h.dialogs.messages.last().icon, icon);
    }

    // Files beside the program that are damaged, or no regular file: the start ends at once with a
    // message that names the file (%1 stands for the program directory) or the missing-file message.
    void damagedFilesEndTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageIcon>("icon");
        namespace m = catalogue::messages;
        // A marker and not file contents: damagedFilesEndTheStart() makes a named pipe when the
        // bytes equal this word.
        const QString fifo = QStringLiteral("FIFO");
        const QString defaultFile = QStringLiteral("67 Tunewright Default.kvdef");
        // The rows are built before any harness exists, so the program directory is not known yet.
        // "%1" holds its place until the test fills it in.
        const QString damagedDefault = m::damagedDefaultSetup("%1/" + defaultFile);
        const MessageIcon critical = MessageIcon::Critical;
        // A fixed pattern, so each run tests the same bytes: 11, 48, 85 and so on, cut to 8 bits.
        // As 37 is odd, all 256 byte values occur before the pattern repeats.
        QByteArray garbage;
        for (int k = 0; k < 272; ++k)
            garbage += char(k * 37 + 11);

        QTest::newRow("default of 3 bytes") << defaultFile << QByteArray("PGT") << damagedDefault << critical;
        QTest::newRow("default of garbage") << defaultFile << garbage << damagedDefault << critical;
        QTest::newRow("default of 264 zero bytes") << defaultFile << QByteArray(264, 0) << damagedDefault << critical;
        QTest::newRow("default a FIFO") << defaultFile << fifo.toLatin1() << m::MissingDefaultSetup << critical;
        QTest::newRow("clutches up to a million")
            << "67 Setup Data.ini" << shippedWith("67 Setup Data.ini", {46}, 3, "1e6")
            << m::damagedSetupData("%1/67 Setup Data.ini") << critical;
        QTest::newRow("differential sets up to 200")
            << "67 Setup Data.ini" << shippedWith("67 Setup Data.ini", {13}, 3, "200")
            << m::damagedSetupData("%1/67 Setup Data.ini") << critical;
        QTest::newRow("setup data a FIFO") << "67 Setup Data.ini" << fifo.toLatin1() << m::MissingSetupData << critical;
        // 1e400 is beyond the range of a double, about 1.8e308, so the gear file itself is called
        // damaged. The 1e30 of the next row fits a double, and there the default setup gets the
        // blame.
        QTest::newRow("a gear ratio of 1e400")
            << "67 Gear Data.ini" << shippedWith("67 Gear Data.ini", {20}, 2, "1e400")
            << m::damagedGearData("%1/67 Gear Data.ini") << critical;
        // Every ratio above the default's moves its differential beyond the list: the two do not fit.
        QTest::newRow("every gear ratio 1e30")
            << "67 Gear Data.ini" << shippedWith("67 Gear Data.ini", upTo(90), 2, "1e30") << damagedDefault << critical;
        QTest::newRow("settings a FIFO") << SettingsFile << fifo.toLatin1() << NotValid << MessageIcon::Information;
    }
    void damagedFilesEndTheStart()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(MessageIcon, icon);
        FormHarness h;
        // The choices are saved before the fault is planted, because saving them afterwards would
        // replace the damaged settings file.
        h.saveChoices({});
        // Opening a named pipe for reading waits until something writes to it, so a start that
        // opened the file without checking its kind would hang here.
        if (bytes == "FIFO")
            QVERIFY(makeFifo(h.program.file(file)));
        else
            h.program.write(file, bytes);

        QVERIFY(startEnds(h));
        // The whole list is compared, so start-up must stop at the first fault and show one
        // message. Texts without "%1" pass through replace() unchanged.
        QCOMPARE(h.dialogs.messageTexts(), QStringList{message.replace("%1", h.program.path())});
        QCOMPARE(h.dialogs.messages.last().icon, icon);
    }

    // A launcher's file that cannot be shown is refused as a failed Open is; the start goes on with the
    // saved mod's default. One that is no regular file is as good as missing.
    void damagedLauncherFileFallsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0 bytes") << "fast.ga2" << QByteArray();
        QTest::newRow("1 byte") << "fast.ga2" << QByteArray("P");
        QTest::newRow("4 bytes") << "fast.ga2" << QByteArray("PGTS");
        QTest::newRow("10 MB of zeros") << "fast.ga2" << QByteArray(10 << 20, 0);
        // "lo" does not settle the mod, so the mod-year question comes first and the empty file is
        // refused after the answer.
        QTest::newRow("0 bytes of a shared chassis code") << "fast.lo1" << QByteArray();
        // Closing the mod-year question takes no mod for the file: refused like a failed Open.
        QTest::newRow("mod-year question closed") << "fast.lo1" << QByteArray("closed");
    }
    void damagedLauncherFileFallsBack()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        FormHarness h;
        h.saveChoices({});
        // "closed" is a marker. The file then gets the bytes of a valid default, so the unanswered
        // question is the one thing that can lead to the refusal.
        const bool closed = bytes == "closed";
        const QString path =
            h.installation.putSetup("Bob", "Spa", name, closed ? h.program.read("67 Tunewright Default.kvdef") : bytes);
        // No value stands for closing the question; 1 picks the mod with index 1. The ga2 rows
        // queue nothing, as their code names the GT mod by itself.
        if (name.endsWith("lo1"))
            h.dialogs.expectModYear(ModYearDialog::OldFormat, closed ? std::nullopt : std::optional<int16_t>(1));
        h.start(path);

        const FormState& s = h.state();
        QVERIFY(h.dialogs.verifyDone());
        QCOMPARE(h.dialogs.beeps, 1);
        QCOMPARE(h.dialogs.messageTexts(), QStringList{fileops::messages::SomethingWrong});
        // Still mod 0 in all rows, though the path or the answer pointed to another mod: a refused
        // file must not leave its mod behind.
        QCOMPARE(s.Document.ModIndex, int16_t(0));
        QCOMPARE(h.controls().Combo2->currentText(), QStringLiteral("1967"));
        QCOMPARE(s.Document.SetupFileName, catalogue::defaultSetupFileName(0));
        QCOMPARE(s.Document.Image.bytes(), h.program.read(s.Document.SetupFileName));
        QCOMPARE(s.StartedWithFile, int16_t(0));
        QVERIFY(!s.Document.isModified());
    }

    void launcherFileThatIsAFifoEndsTheStart()
    {
        FormHarness h;
        h.saveChoices({});
        // The empty setup is put there first to get its path in the track folder, and the pipe
        // then goes to that same path. Unlike a damaged file, which falls back to the default,
        // this one ends the start.
        const QString path = h.installation.putSetup("Bob", "Spa", "fast.ga2", QByteArray());
        QVERIFY(makeFifo(path));
        QVERIFY(startEnds(h, path));
        QCOMPARE(h.dialogs.messageTexts(), QStringList{catalogue::messages::MissingLauncherFile});
    }

    void settingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("ends");

        const QString bad = QStringLiteral("The Tunewright Program Settings.ini file is bad.\nDelete your program "
                                           "settings .ini file and restart the program to try again.");
        QTest::newRow("first run answered") << "first run" << QStringList{Missing} << false;
        QTest::newRow("first run cancelled") << "cancelled" << QStringList{Missing, AskAgain} << true;
        QTest::newRow("short") << "short" << QStringList{NotValid} << true;
        QTest::newRow("damaged number") << "damaged" << QStringList{NotValid} << true;
        QTest::newRow("installation without Players") << "bad install" << QStringList{bad} << true;
        QTest::newRow("empty quoted lines") << "empty lines" << QStringList{} << false;
        QTest::newRow("save format -1") << "format -1" << QStringList{} << false;
    }
    void settingsFile()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        QFETCH(bool, ends);

        // No saveChoices() here: this test writes the settings file itself or leaves it out, and a
        // saved one would hide the first-run case.
        FormHarness h;
        const QString install = quoted(QDir::toNativeSeparators(h.installation.path()));
        // The folder exists but has no Players folder inside, which is what makes it unfit as an
        // installation.
        QTemporaryDir noPlayers;
        // The changes below go by position: 0 and 8 hold the installation, 3 the save format. A
        // line inserted in this list would shift them all.
        const QStringList values = {install, "0", "0", "1", "0", "0", "0", "0", install};
        QStringList written = values;
        if (kind == "first run")
            h.dialogs.expectOpenFile(h.installation.path() + "/kvo.exe");
        if (kind == "cancelled")
            h.dialogs.expectOpenFileCancelled();
        if (kind == "short")
            written = values.mid(0, 5);
        if (kind == "damaged")
            written[2] = "x3";
        // The installation stands in two lines, and both are changed so that no good path is left
        // to fall back on.
        if (kind == "bad install")
            written[0] = written[8] = quoted(noPlayers.path());
        // The good path now stands between two empty quoted lines. Those must be skipped, or the
        // installation list would hold more than the one entry checked below.
        if (kind == "empty lines")
            written = values.mid(0, 8) + QStringList{"\"\"", install, "\"\""};
        // -1 has to read like the 1 in the other rows: the long format ends up checked for both.
        if (kind == "format -1")
            written[3] = "-1";
        // The two first-run kinds write nothing, since the missing file is what makes start-up ask
        // for kvo.exe.
        if (!kind.startsWith("first") && kind != "cancelled")
            h.program.write(SettingsFile, lines(written));

        QCOMPARE(startEnds(h), ends);
        QCOMPARE(h.dialogs.messageTexts(), messages);
        QVERIFY(h.dialogs.verifyDone());
        if (ends) {
            // After a failed start the disk is as the test left it: a bad settings file is still
            // there, and a cancelled question has not created one, so the next start asks again.
            QCOMPARE(QFile::exists(h.program.file(SettingsFile)), !kind.startsWith("first") && kind != "cancelled");
            return;
        }
        QCOMPARE(h.controls().Combo7->count(), 1);
        QCOMPARE(h.state().InstallDir, QDir::toNativeSeparators(h.installation.path()));
        // Without a settings file the program begins with the short format. The other rows that
        // get this far bring a saved format and show the long one.
        QCOMPARE(h.controls().MnuLongFormat->isChecked(), kind != "first run");
        QCOMPARE(h.controls().MnuShortFormat->isChecked(), kind == "first run");
        QCOMPARE(h.state().Document.ModIndex, int16_t(0));
    }

    void armedFlagsKeepStartupFromReloading()
    {
        FormHarness h;
        // Chassis, formula and track are not 0, so start-up really has to move these lists off
        // their first entries.
        h.saveChoices({.mod = 0, .chassis = 2, .formula = 1, .track = 1});
        // The form is built by hand instead of through start(), because the trace must be switched
        // on between the constructor and Form_Load().
        h.form = std::make_unique<StartupForm>(h.dialogs, h.platform);
        h.state().TraceOn = true;
        h.form->Form_Load();

        QStringList handlers = h.state().Trace;
        // Chart drawing is left out of this sequence. How often the charts are drawn is checked by
        // startupDrawsEachChartOnce().
        handlers.removeAll(QStringLiteral("DrawTorqueChart"));
        handlers.removeAll(QStringLiteral("DrawSpeedBandsChart"));
        // The mod list is set while its handler is not armed: one fill of the drivetrain lists, no reload.
        QCOMPARE(handlers,
                 (QStringList{"Combo7_Click", "Combo4_Click", "Combo5_Click", "Combo5_Click", "AsymmetricCheck_Click",
                              "FillModSelectors", "Combo2_Click", "Combo3_Click", "Combo6_Click", "Combo5_Click",
                              "OptUnits_Click", "Combo1_Click", "Combo1_Click", "Combo1_Click", "Combo1_Click"}));
        QCOMPARE(h.state().TrackIndex, int16_t(1));

        // The same kind of pick made by the user afterwards acts.
        pick(h.controls().Combo5, 2);
        // Start-up left the track at 1, so the 2 shows that the handler ran for this pick.
        QCOMPARE(h.state().TrackIndex, int16_t(2));
    }

    // Each selection of the start-up touches a chart: each chart is drawn once, for the car it ends on.
    void startupDrawsEachChartOnce()
    {
        FormHarness h;
        // Chassis, formula and units are all off their first value, so a chart drawn before they
        // are set would look different from the final one.
        h.saveChoices({.mod = 0, .chassis = 2, .formula = 1, .units = 1});
        h.form = std::make_unique<StartupForm>(h.dialogs, h.platform);
        h.state().TraceOn = true;
        h.form->Form_Load();
        QCOMPARE(h.state().Trace.count(QStringLiteral("DrawTorqueChart")), 1);
        QCOMPARE(h.state().Trace.count(QStringLiteral("DrawSpeedBandsChart")), 1);

        const FormControls& c = h.controls();
        // Pictures, title and line are kept as copies, which the redraw below does not alter.
        const QImage torque = c.PictureChart->image();
        const QImage speedBands = c.PictureChart2->image();
        const QString caption = c.Frame2->title();
        const QLineF topSpeed = c.MaxSpeed->line();
        const SetupDocument& d = h.state().Document;
        // Both charts are drawn again for the car the document ends on. If start-up had used up
        // its one drawing too early, with another car or other units, the comparisons below would
        // find a difference.
        h.form->context().charts->DrawTorqueChart(d.ModIndex, d.ChassisIndex);
        h.form->context().charts->DrawSpeedBandsChart(d.ModIndex, d.ChassisIndex);
        QCOMPARE(c.PictureChart->image(), torque);
        QCOMPARE(c.PictureChart2->image(), speedBands);
        QCOMPARE(c.Frame2->title(), caption);
        QCOMPARE(c.MaxSpeed->line(), topSpeed);
    }
};

TW_TEST(StartupTest)
#include "StartupTest.moc"
