// The window's start-up on a known disk: each mod's default, a launcher's path, and the settings and
// data faults that end the program with their message.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"
#include "editor/WindowActions.h"

#include "catalogue/CatalogueErrors.h"
#include "catalogue/ModCatalogue.h"
#include "platform/ProgramEnd.h"

#include <QAction>
#include <QDir>
#include <QTest>

using namespace tw;
using namespace tw::test;

// Lets a test data column hold a MessageIcon, which addColumn and QFETCH handle through its meta
// type.
Q_DECLARE_METATYPE(tw::MessageIcon)

namespace {

const QString SettingsFile = QStringLiteral("Tunewright Program Settings.ini");
// The expected texts are written out here instead of being taken from the program's constants, so
// a change of wording there fails the test.
const QString NotValid = QStringLiteral("Your saved Tunewright Program Settings.ini file is not valid.  Please delete "
                                        "any existing file and restart the program to try again.");
const QString Missing =
    QStringLiteral("You are missing the program's saved Program Settings file.  Please select your kvo.exe file.");
const QString AskAgain = QStringLiteral(
    "Tunewright needs the simulator's kvo.exe to start.  It will ask for it again the next time it starts.");

// Ends every line with CR LF, the last one too: "0" and "1" become 0, CR LF, 1, CR LF.
QByteArray lines(const QStringList& values)
{
    return (values.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Runs the start-up; true when it ended the program.
bool startEnds(FormHarness& h, const QString& commandLine = QString())
{
    // Only ProgramEnd counts as an ended program; any other exception leaves this function and is
    // not mistaken for an expected end.
    try {
        h.start(commandLine);
    } catch (const ProgramEnd&) {
        return true;
    }
    return false;
}

} // namespace

// Each test row builds its own FormHarness, arranges the settings and files on its disk, and only
// then starts the window, since start-up reads them. The checks afterwards compare the state, the
// controls and the messages the harness's dialogs recorded. A _data slot supplies the rows for the
// test of the same name.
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
    // Starts with each mod saved in turn and expects its default setup, shown and unmodified,
    // without a single message.
    void eachModDefault()
    {
        QFETCH(int, mod);
        FormHarness h;
        h.saveChoices({.mod = int16_t(mod)});
        StartupForm& form = h.start();

        const FormState& s = h.state();
        QCOMPARE(form.windowTitle(), QStringLiteral("Tunewright v2.7.0"));
        QCOMPARE(s.SetupFileName, catalogue::defaultSetupFileName(mod));
        QCOMPARE(h.controls().Label4->text(), s.SetupFileName);
        QCOMPARE(h.controls().Combo2->currentText(), catalogue::modName(mod));
        QCOMPARE(h.controls().Combo3->currentIndex(), 0);
        QCOMPARE(s.SetupChanged, int16_t(0));
        QCOMPARE(s.StartedWithFile, int16_t(0));
        // Start-up has to leave all five flags at -1, or the user's later picks in those lists
        // would not act; armedFlagsKeepStartupFromReloading shows such a pick.
        QCOMPARE((QList<int>{s.ModSelectArmed, s.ChassisSelectArmed, s.TrackSelectArmed, s.FormulaSelectArmed,
                             s.InstallSelectArmed}),
                 (QList<int>{-1, -1, -1, -1, -1}));
        // The slot number is the failure message, so an empty label can be found at once.
        for (int slot = 0; slot <= 32; ++slot)
            QVERIFY2(!h.controls().Label1[static_cast<size_t>(slot)]->text().isEmpty(),
                     qPrintable(QString::number(slot)));
        for (int slot = setupslots::FirstGearSetSlot; slot <= setupslots::LastGearSetSlot; ++slot)
            QVERIFY(!h.controls().Label2[static_cast<size_t>(slot)]->text().isEmpty());
        // An index of -1 is Qt's "nothing selected", so each drivetrain list must have a real
        // entry chosen.
        for (QComboBox* list : h.controls().Combo1)
            QVERIFY(list->currentIndex() >= 0);
        QVERIFY(h.dialogs.messages.isEmpty());
    }

    // The rows differ only in letter case. Both must end with the names as they stand on disk,
    // "Bob" and "Spa".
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
        // The saved mod, chassis 3 and formula 0 are there to be overruled: the file name asks for
        // chassis 0 and formula 1, so values left from the settings would fail the checks.
        h.saveChoices({.mod = 0, .chassis = 3, .formula = 0});
        // "ga" is a GT code only, and digit 2 the second formula.
        h.installation.putSetup("Bob", "Spa", "fast.ga2", h.program.read("GT Tunewright Default.kvdef"));
        // The path is put together with backslashes, the form a Windows launcher passes, and takes
        // its folder names from the row, not from the disk.
        const QString path = QDir::toNativeSeparators(h.installation.path()) + "\\" + players + "\\" + player + "\\" +
                             setups + "\\" + track + "\\fast.ga2";
        h.start(path);

        const FormState& s = h.state();
        QCOMPARE(s.ModIndex, int16_t(catalogue::ModGT));
        QCOMPARE(s.ChassisIndex, int16_t(0));
        QCOMPARE(s.FormulaIndex, int16_t(1));
        QCOMPARE(h.controls().Combo6->currentText(), QStringLiteral("AT"));
        QCOMPARE(h.controls().Combo4->currentText(), QStringLiteral("Bob"));
        QCOMPARE(h.controls().Combo5->currentText(), QStringLiteral("Spa"));
        QCOMPARE(s.SetupFileName, QStringLiteral("fast.ga2"));
        QCOMPARE(s.SetupChanged, int16_t(0));
        QCOMPARE(s.StartedWithFile, int16_t(0));
        QVERIFY(h.dialogs.messages.isEmpty());
    }

    // The fault column is a key that startFaultsEndTheProgram turns into one change of an
    // otherwise valid start. Three different faults in the saved choices share the
    // CorruptedSettings message.
    void startFaultsEndTheProgram_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageIcon>("icon");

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
        // Only the row that names a choice spoils it; in every other row both values stay 0, so a
        // single fault is at work.
        h.saveChoices({.formula = int16_t(fault == "formula" ? 3 : 0), .units = int16_t(fault == "units" ? 2 : 0)});
        // A second installation that the harness's settings do not list, which makes a setup
        // inside it a path outside the known installations.
        TempInstallation other;
        QString commandLine;
        if (fault == "elsewhere")
            commandLine = other.putSetup("Ann", "Monza", "fast.ga1", h.program.read("GT Tunewright Default.kvdef"));
        // Checking the removal proves that the file was there before, so the start really meets
        // the fault this row is about.
        if (fault == "no exe")
            QVERIFY(QFile::remove(h.installation.path() + "/kvo.exe"));
        if (fault == "no default")
            QVERIFY(QFile::remove(h.program.file(catalogue::defaultSetupFileName(0))));

        // This check comes before the messages are read: a start that went on may have left none,
        // and last() needs a list that is not empty.
        QVERIFY(startEnds(h, commandLine));
        QCOMPARE(h.dialogs.messageTexts().last(), message);
        QCOMPARE(h.dialogs.messages.last().icon, icon);
    }

    // The messages column lists every text in the order shown, so an additional message fails the
    // row as well as a missing one.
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

        FormHarness h;
        const QString install = quoted(QDir::toNativeSeparators(h.installation.path()));
        QTemporaryDir noPlayers;
        // A valid file of nine lines: the installation, seven numbers, and the installation again
        // as the list of those installed. The kinds below each change a copy of it; index 3 is the
        // save format.
        const QStringList values = {install, "0", "0", "1", "0", "0", "0", "0", install};
        QStringList written = values;
        // The answer is queued before the start, because the question comes up while start-up is
        // running.
        if (kind == "first run")
            h.dialogs.expectOpenFile(h.installation.path() + "/kvo.exe");
        if (kind == "cancelled")
            h.dialogs.expectOpenFileCancelled();
        // Keeps five of the nine lines, so the file stops among the numbers.
        if (kind == "short")
            written = values.mid(0, 5);
        if (kind == "damaged")
            written[2] = "x3";
        // Both places get the folder without Players, the chosen installation and its entry in the
        // list, so the two still agree and only the folder is wrong.
        if (kind == "bad install")
            written[0] = written[8] = quoted(noPlayers.path());
        // The list becomes an empty entry, the installation and another empty entry. The count of
        // 1 in Combo7 further down shows that the empty ones are skipped.
        if (kind == "empty lines")
            written = values.mid(0, 8) + QStringList{"\"\"", install, "\"\""};
        if (kind == "format -1")
            written[3] = "-1";
        // The two first-run kinds need the file to be absent, as that is what makes the program
        // ask for kvo.exe.
        if (!kind.startsWith("first") && kind != "cancelled")
            h.program.write(SettingsFile, lines(written));

        QCOMPARE(startEnds(h), ends);
        QCOMPARE(h.dialogs.messageTexts(), messages);
        QVERIFY(h.dialogs.verifyDone());
        if (ends) {
            // A file that was refused is still on disk after the program ended, and a cancelled
            // first run has not created one.
            QCOMPARE(QFile::exists(h.program.file(SettingsFile)), !kind.startsWith("first") && kind != "cancelled");
            return;
        }
        QCOMPARE(h.controls().Combo7->count(), 1);
        QCOMPARE(h.state().InstallDir, QDir::toNativeSeparators(h.installation.path()));
        // Both 1 and -1 in the file select the long format, while a first run, which has no file
        // to read, starts with the short one.
        QCOMPARE(h.controls().MnuLongFormat->isChecked(), kind != "first run");
        QCOMPARE(h.controls().MnuShortFormat->isChecked(), kind == "first run");
        QCOMPARE(h.state().ModIndex, int16_t(0));
    }

    // Follows the order of the handlers during start-up through the trace, to show that filling
    // the lists does not set off the reload a user's pick would.
    void armedFlagsKeepStartupFromReloading()
    {
        FormHarness h;
        h.saveChoices({.mod = 0, .chassis = 2, .formula = 1, .track = 1});
        // The form is built here and not by start(), because tracing has to be on before Form_Load
        // runs.
        h.form = std::make_unique<StartupForm>(h.dialogs, h.platform);
        h.state().TraceOn = true;
        h.form->Form_Load();

        QStringList handlers = h.state().Trace;
        // Chart drawing is traced too, but how often it happens is not the subject, so only the
        // handlers are compared.
        handlers.removeAll(QStringLiteral("DrawTorqueChart"));
        handlers.removeAll(QStringLiteral("DrawSpeedBandsChart"));
        // The mod list is set while its handler is not armed: one fill of the drivetrain lists, no reload.
        QCOMPARE(handlers,
                 (QStringList{"Combo7_Click", "Combo4_Click", "Combo5_Click", "Combo5_Click", "AsymmetricCheck_Click",
                              "FillModSelectors", "Combo2_Click", "Combo3_Click", "Combo6_Click", "Combo5_Click",
                              "OptUnits_Click", "Combo1_Click", "Combo1_Click", "Combo1_Click", "Combo1_Click"}));
        // The saved track is still selected after all the list fills, although Combo5_Click ran
        // three times.
        QCOMPARE(h.state().TrackIndex, int16_t(1));

        // The same kind of pick made by the user afterwards acts.
        pick(h.controls().Combo5, 2);
        // The index moves from 1 to 2, so the handler that was held back during start-up is armed
        // now.
        QCOMPARE(h.state().TrackIndex, int16_t(2));
    }
};

TW_TEST(StartupTest)
#include "StartupTest.moc"
