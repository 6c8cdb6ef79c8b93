// The built program driven as a person uses it: a private X display, the executable in a temporary
// program directory, a temporary simulator installation, and clicks and keys from outside.
#include "Desktop.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include "core/catalogue/DataFiles.h"
#include "core/settings/ProgramSettings.h"
#include "core/setup/SetupImage.h"
#include "core/setup/SetupTables.h"

#include <QFile>
#include <QTest>
#include <QThread>
#include <cmath>

using namespace tw;
using namespace tw::test;

namespace {

const QString MainWindowTitle = QStringLiteral("^Tunewright v2\\.7\\.0 - ");
const QString MessageTitle = QStringLiteral("^Tunewright$");

// In the order of the File menu, separators skipped.
enum FileMenuItem {
    Open = 1,
    OpenRecent,
    SetupLibrary,
    Compare,
    History,
    Save,
    SaveAs,
    New,
    Revert,
    Export,
    Share,
    PrintSheet,
    ExportSheet,
    Exit
};

class MainWindowDriver
{
public:
    MainWindowDriver(const Desktop& desktop) : m_desktop(desktop) {}

    bool find()
    {
        m_window = m_desktop.waitForWindow(MainWindowTitle);
        return m_window != 0;
    }
    // From the keyboard: the focus starts on the first list of the top row; six more lists and the
    // Display Option lead to the left-front tyre pressure, and Up steps it as its ">" button does.
    void stepUpLeftFrontPressure() const
    {
        m_desktop.focus(m_window);
        m_desktop.keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Up"});
        QThread::msleep(300);
    }
    void fileMenu(FileMenuItem item) const
    {
        // Alt+F opens the menu on its first item.
        m_desktop.focus(m_window);
        QStringList keys{"alt+f"};
        for (int i = 1; i < item; ++i)
            keys << "Down";
        keys << "Return";
        m_desktop.keys(keys);
    }
    // Answers the save-changes question: Don't Save by its key, or Cancel by Escape.
    bool answerSaveChanges(bool dontSave) const
    {
        const qulonglong box = m_desktop.waitForWindow(MessageTitle);
        if (box == 0)
            return false;
        m_desktop.focus(box);
        m_desktop.keys({dontSave ? "alt+d" : "Escape"});
        QThread::msleep(300);
        return true;
    }
    // Answers the program's Yes/No question with the key of its button.
    bool answer(bool yes) const
    {
        const qulonglong box = m_desktop.waitForWindow(MessageTitle);
        if (box == 0)
            return false;
        m_desktop.focus(box);
        m_desktop.keys({yes ? "alt+y" : "alt+n"});
        QThread::msleep(300);
        return true;
    }

private:
    const Desktop& m_desktop;
    qulonglong m_window = 0;
};

void writeSettings(const QString& programDir, const QString& install, int16_t mod)
{
    settings::ProgramSettings settings;
    settings.selectedInstall = install;
    settings.ModIndex = mod;
    settings.longFormat = true;
    settings.installs = {install};
    QVERIFY(settings::saveProgramSettingsFile(programDir, settings));
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_desktop.isRunning())
            QFAIL("Xvfb could not be started");
    }

    // A launcher passes a GT setup; one step up on the left-front tyre pressure and Save write exactly
    // the two pressures (left and right move together), every other byte as it was, without asking.
    void launcherStepAndSave()
    {
        TempInstallation installation;
        const QByteArray original =
            readFile(QStringLiteral(TW_SOURCE_DIR "/demo/Kvo/Players/Bob/Setups/Monza/race.ga1"));
        const QString path = installation.putSetup("Bob", "Monza", "race.ga1", original);
        ProgramRun run(m_desktop);
        writeSettings(run.programDir(), installation.path(), 4);
        run.start(path);
        MainWindowDriver window(m_desktop);
        QVERIFY(window.find());

        window.stepUpLeftFrontPressure();
        window.fileMenu(Save); // the launcher's file is the document's own: no overwrite question
        QTRY_VERIFY_WITH_TIMEOUT(readFile(path) != original, 5000);

        const catalogue::SetupData data = catalogue::loadSetupData(run.programDir(), 4);
        SetupImage expected(original);
        const float step = slotRow(data.table, 0).Step;
        const float raised = expected.readFloat(92) + step;
        expected.writeFloat(92, raised);
        expected.writeFloat(96, raised);
        QCOMPARE(readFile(path).toHex(), expected.bytes().toHex());

        window.fileMenu(Exit); // saved: no question
        QVERIFY(run.waitForExit());
        QCOMPARE(run.exitCode(), 0);
    }

    // Started plainly on the 1967 default, Export Text File writes the report beside the program.
    void exportReport()
    {
        TempInstallation installation;
        ProgramRun run(m_desktop);
        writeSettings(run.programDir(), installation.path(), 0);
        run.start();
        MainWindowDriver window(m_desktop);
        QVERIFY(window.find());

        window.fileMenu(Export);
        const QString report = run.programDir() + "/67 Tunewright Default.txt";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), 5000);
        QCOMPARE(
            QString::fromLatin1(readFile(report)),
            QString::fromLatin1(readFile(QStringLiteral(TW_SOURCE_DIR "/tests/fixtures/e2e/67 default report.txt"))));

        window.fileMenu(Exit);
        QVERIFY(run.waitForExit());
    }

    // Unsaved changes: Cancel keeps the window with its values, Don't Save ends the program and writes the
    // settings.
    void quitQuestion()
    {
        TempInstallation installation;
        ProgramRun run(m_desktop);
        writeSettings(run.programDir(), installation.path(), 0);
        const QString settingsPath = settings::settingsFilePath(run.programDir());
        const QByteArray settingsBefore = readFile(settingsPath);
        run.start();
        MainWindowDriver window(m_desktop);
        QVERIFY(window.find());

        window.stepUpLeftFrontPressure();
        window.fileMenu(Exit);
        QVERIFY(window.answerSaveChanges(false));
        QVERIFY(run.isRunning());
        QVERIFY(m_desktop.windowExists(MainWindowTitle));

        window.fileMenu(Exit);
        QVERIFY(window.answerSaveChanges(true));
        QVERIFY(run.waitForExit());
        QCOMPARE(run.exitCode(), 0);
        const QByteArray settingsAfter = readFile(settingsPath);
        QVERIFY(settingsAfter.startsWith('"' + installation.path().toUtf8() + "\"\r\n"));
        QCOMPARE(settingsAfter.count("\r\n"), settingsBefore.count("\r\n"));
    }

private:
    Desktop m_desktop;
};

TW_TEST(EndToEndTest)
#include "EndToEndTest.moc"
