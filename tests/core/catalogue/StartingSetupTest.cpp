/*
 * Tests how the program gets its first setup, either the default of a mod or a file named on the
 * command line, and how the mod, chassis, formula and track selectors are filled from saved or
 * launcher values. Failures arrive as exceptions that carry a text and an icon; messageOf turns
 * them into plain values to compare. initTestCase writes one blank setup into a temporary
 * installation and stores its path in m_file, from which the launcher tests build their command
 * lines.
 */
#include "core/catalogue/StartingSetup.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"
#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/ModSelectors.h"

#include <QTest>

using namespace tw;
using namespace tw::catalogue;

namespace {

// Runs the action and returns the message of the Error it throws. Only that type is caught;
// another exception escapes and fails the test. The caller names Error, while F is deduced from
// the lambda.
template <typename Error, typename F> std::pair<QString, MessageIcon> messageOf(F&& action)
{
    try {
        action();
    } catch (const Error& e) {
        return {e.message().text, e.message().icon};
    }
    // Reached when nothing was thrown. The empty text matches none of the expected messages, so a
    // missing failure shows up as a mismatch.
    return {QString(), MessageIcon::Information};
}

} // namespace

// Both temporary directories live as long as the test object, so paths taken from them hold across
// tests. Tests that need damaged files or other executables create a directory of their own.
class StartingSetupTest : public QObject
{
    Q_OBJECT
    test::TempProgramDir m_program;
    test::TempInstallation m_install;
    QString m_file; // a launcher's file: <install>/Players/Ann/Setups/Monza/fast.lo1

private slots:
    // Qt Test calls this once before the other slots, so m_file is set by the time the _data
    // functions use it.
    void initTestCase() { m_file = m_install.putSetup("Ann", "Monza", "fast.lo1", SetupImage::blank(false).bytes()); }

    void loadsTheDefaultOfTheMod()
    {
        SetupImage image;
        QCOMPARE(loadDefaultSetup(m_program.path(), Mod1969EX, image), "69 Tunewright Default.kvdef");
        QCOMPARE(image.bytes(), m_program.read("69 Tunewright Default.kvdef"));
    }

    void defaultFailuresEndTheProgram_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("message");
        const QString corrupted = "Your saved Tunewright Program Settings.ini file is probably corrupted.  Please "
                                  "delete the file and restart Tunewright.";
        const QString missing = "You are missing the program's saved default setup file for this mod year.  Please "
                                "reinstall Tunewright.";
        // 11 and -1 lie just outside the valid mod range of 0 to 10. No file is removed for them,
        // so the mod number alone must cause the failure.
        QTest::newRow("mod 11") << 11 << QString() << corrupted;
        QTest::newRow("mod -1") << -1 << QString() << corrupted;
        QTest::newRow("default missing") << int(ModGT) << "GT Tunewright Default.kvdef" << missing;
        // An empty default file must give the same message as a missing one.
        QTest::newRow("default empty") << int(Mod1955) << "55 Tunewright Default.kvdef" << missing;
    }
    void defaultFailuresEndTheProgram()
    {
        QFETCH(int, mod);
        QFETCH(QString, removed);
        QFETCH(QString, message);
        // This test deletes or empties a default file, so it works in its own program directory
        // and leaves m_program whole.
        test::TempProgramDir program;
        // The data tag chooses between emptying and deleting the file. Renaming that row would
        // turn it into a second deletion case without any failure.
        if (QTest::currentDataTag() == QByteArray("default empty"))
            program.write(removed, QByteArray());
        else if (!removed.isEmpty())
            QFile::remove(program.file(removed));
        // A recognisable content, compared again at the end, shows that a failed load leaves the
        // caller's image as it was.
        SetupImage image(QByteArray("kept"));
        const auto [text, icon] = messageOf<StartingSetupError>([&] { loadDefaultSetup(program.path(), mod, image); });
        QCOMPARE(text, message);
        QCOMPARE(icon, MessageIcon::Critical);
        QCOMPARE(image.bytes(), QByteArray("kept"));
    }

    void launcherSelectsTheLastEqualInstallation_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        const QString install = m_install.path();
        QTest::newRow("only entry") << m_file << QStringList{install} << 0;
        QTest::newRow("letter case differs") << m_file << QStringList{"/elsewhere", install.toUpper()} << 1;
        // Entries 0 and 2 are the same path and 2 is expected, so a search that stops at its first
        // match fails here.
        QTest::newRow("last equal wins") << m_file << QStringList{install, "/x", install} << 2;
        QTest::newRow("backslashes") << QString(m_file).replace('/', '\\') << QStringList{install} << 0;
        QTest::newRow("players in lower case")
            << QString(m_file).replace("/Players/", "/players/") << QStringList{install} << 0;
    }
    void launcherSelectsTheLastEqualInstallation()
    {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        SetupImage image;
        const LauncherSetup result = loadLauncherSetup(commandLine, entries, image);
        QCOMPARE(result.selectedInstallation, selected);
        QCOMPARE(result.setupFileName, "fast.lo1");
        // The size of the short blank image written by initTestCase, which shows that the file was
        // really loaded.
        QCOMPARE(image.size(), 264);
    }

    void launcherFailuresEndTheProgram_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString unknown = "Tunewright does not have this installation.  Please add this installation to "
                                "Tunewright and try again.";
        const QString missing = "You are missing the selected setup file.  Tunewright will now shut down.";
        // With an empty list the installation is unknown as well, so getting the missing-file
        // message proves that the file is tested first.
        QTest::newRow("file missing, before the list is looked at")
            << m_install.path() + "/Players/Ann/Setups/Monza/none.lo1" << QStringList() << missing
            << int(MessageIcon::Warning);
        QTest::newRow("installation not listed")
            << m_file << QStringList{"/elsewhere"} << unknown << int(MessageIcon::Critical);
        // The file exists and its folder is listed, but the path has no Players part from which to
        // derive an installation, so it is refused like an unlisted one.
        QTest::newRow("no Players in the path")
            << m_program.file("67 Tunewright Default.kvdef") << QStringList{m_program.path()} << unknown
            << int(MessageIcon::Critical);
    }
    void launcherFailuresEndTheProgram()
    {
        QFETCH(QString, commandLine);
        QFETCH(QStringList, entries);
        QFETCH(QString, message);
        QFETCH(int, icon);
        SetupImage image(QByteArray("kept"));
        const auto result = messageOf<StartingSetupError>([&] { loadLauncherSetup(commandLine, entries, image); });
        QCOMPARE(result.first, message);
        QCOMPARE(int(result.second), icon);
        QCOMPARE(image.bytes(), QByteArray("kept"));
    }

    void installationPartEndsAtTheFirstPlayers()
    {
        // Cutting at the last Players would give C:\Kvo\Players\Ann. The separator before Players
        // is dropped too.
        QCOMPARE(installationPart("C:\\Kvo\\Players\\Ann\\Players\\x\\Monza\\a.lo1"),
                 std::optional<QString>("C:\\Kvo"));
        // Letter case does not matter, and forward slashes work like backslashes.
        QCOMPARE(installationPart("/home/k/PLAYERS/Ann"), std::optional<QString>("/home/k"));
        // No Players part gives no value at all, which callers can tell apart from an empty path.
        QCOMPARE(installationPart("C:\\Kvo\\fast.lo1"), std::nullopt);
    }

    void fillsTheModSelectors_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("chassis");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("track");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("chassisSelection");
        QTest::addColumn<int>("formulaIndex");
        QTest::addColumn<int>("trackSelection");
        // The letters of the extension choose the chassis, here 5, and its digit less one is the
        // formula index: 2 gives 1. The launcher's track is shown by name, so no list entry is
        // selected.
        QTest::newRow("launcher lo2") << int(Mod1967) << 0 << 0 << 0 << "C:\\Kvo\\Players\\Ann\\Setups\\Monza\\fast.lo2"
                                      << 5 << 1 << -1;
        // Capital LO is not found as a chassis code, so nothing is selected and the saved chassis
        // index 3 stays, while the digit 1 still gives formula index 0.
        QTest::newRow("launcher unknown code")
            << int(Mod1967) << 3 << 0 << 0 << "C:/Kvo/Players/Ann/Setups/Spa/x.LO1" << -1 << 0 << -1;
        // Digit 0 gives formula index -1, which is passed on and not refused.
        QTest::newRow("launcher digit 0")
            << int(Mod1967) << 0 << 0 << 0 << "C:/Kvo/Players/Ann/Setups/Spa/x.lo0" << 5 << -1 << -1;
        // A saved chassis beyond the list falls back to 0, while the saved formula and track are
        // kept.
        QTest::newRow("saved chassis beyond the list") << int(Mod1967) << 12 << 2 << 1 << "" << 0 << 2 << 1;
        // With trackCount 3 the valid tracks are 0 to 2, so 7 falls back to 0.
        QTest::newRow("saved track beyond the list") << int(Mod1955) << 8 << 0 << 7 << "" << 8 << 0 << 0;
    }
    void fillsTheModSelectors()
    {
        ModSelectorState state;
        state.installDir = m_install.path();
        QFETCH(int, mod);
        state.modIndex = int16_t(mod);
        QFETCH(int, chassis);
        state.chassisIndex = int16_t(chassis);
        QFETCH(int, formula);
        state.formulaIndex = int16_t(formula);
        QFETCH(int, track);
        state.trackIndex = int16_t(track);
        state.trackCount = 3;
        QFETCH(QString, commandLine);
        state.commandLine = commandLine;
        // Decides the source of the selections: with a command line they come from its path,
        // otherwise from the saved indices.
        state.startedWithFile = !commandLine.isEmpty();
        const ModSelectorFill fill = modSelectorFill(state);
        QFETCH(int, chassisSelection);
        QFETCH(int, formulaIndex);
        QFETCH(int, trackSelection);
        QCOMPARE(fill.mods.size(), 11);
        QCOMPARE(fill.modShown, modName(mod));
        QCOMPARE(fill.chassis, chassisNames(mod));
        QCOMPARE(fill.chassisSelection, chassisSelection);
        // When no chassis is selected, the index must still be the saved one.
        QCOMPARE(int(fill.chassisIndex), chassisSelection >= 0 ? chassisSelection : chassis);
        QCOMPARE(int(fill.formulaIndex), formulaIndex);
        QCOMPARE(fill.trackSelection, trackSelection);
        if (state.startedWithFile) {
            QCOMPARE(fill.playerShown, std::optional<QString>("Ann"));
            QVERIFY(fill.trackShown == QString("Monza") || fill.trackShown == QString("Spa"));
        }
    }

    void selectorsRefuseWhatTheyCannotShow_data()
    {
        QTest::addColumn<QStringList>("executables");
        QTest::addColumn<int>("formula");
        QTest::addColumn<QString>("commandLine");
        const QStringList all = test::TempInstallation::allExecutables();
        QTest::newRow("mod not installed") << QStringList{"kvoc65.exe"} << 0 << "";
        // Formula index 2 is accepted in the test above and 3 is refused. Unlike a chassis or
        // track out of range, it is not reset to 0.
        QTest::newRow("formula 3") << all << 3 << "";
        // Digit 4 gives formula index 3, which is refused just like the saved one.
        QTest::newRow("extension digit 4") << all << 0 << "C:\\Kvo\\Players\\Ann\\Setups\\Spa\\x.lo4";
        QTest::newRow("path without its levels") << all << 0 << "C:\\Kvo\\x.lo1";
    }
    void selectorsRefuseWhatTheyCannotShow()
    {
        QFETCH(QStringList, executables);
        QFETCH(int, formula);
        QFETCH(QString, commandLine);
        const test::TempInstallation install(executables);
        ModSelectorState state;
        state.installDir = install.path();
        state.formulaIndex = int16_t(formula);
        state.commandLine = commandLine;
        state.startedWithFile = !commandLine.isEmpty();
        const auto [text, icon] = messageOf<ModSelectorsError>([&] { modSelectorFill(state); });
        // Only the opening sentence is compared, so the advice after it may change without
        // breaking this test.
        QVERIFY(text.startsWith("Your saved Tunewright Program Settings.ini file is probably corrupted."));
        QCOMPARE(icon, MessageIcon::Critical);
    }
};

TW_TEST(StartingSetupTest)
#include "StartingSetupTest.moc"
