/*
 * Checks what the window does when the game installation it works on changes: by a pick from the
 * list, by adding a directory or by deleting an entry. Installs writes a settings file that lists
 * temporary installations and starts the window from it, away from every default. Each successful
 * switch then goes through verifySwitchedTo, which expects the same reset state whatever the way
 * there. Two tests cover switches that cannot be completed and end the program.
 */
#include "common/FormHarness.h"
#include "common/TestRegistry.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "core/settings/SetupDirectories.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/FrmInstallDelete.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FormState.h"
#include "gui/window/InstallManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

using namespace tw;
using namespace tw::test;

namespace {

const QString AlreadyInstalled = "This installation directory is already installed.";
const QString NoPlayers = "This is not a valid Kvo directory as it is missing the Players directory.";

QStringList entries(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A window on the first of several installations, started on 1969 in metric units with every choice
// away from 0, so that a switch shows what it resets.
class Installs
{
public:
    // The count includes the harness's own installation, so 1 creates no others and 3 creates two.
    // Each extra one has a player of its own, Player1 or Player2, which tells their player lists
    // apart. The settings must be saved before h.start(), and the extra installations made before
    // paths() is stored in them.
    explicit Installs(int count)
    {
        for (int i = 1; i < count; ++i)
            m_more.push_back(std::make_unique<TempInstallation>(QStringList{"kvo.exe", "kvoc65.exe"},
                                                                QStringList{"Player" + QString::number(i)}));
        settings::ProgramSettings settings;
        settings.selectedInstall = h.installation.path();
        settings.installs = paths();
        settings.ModIndex = 3;
        settings.ChassisIndex = 2;
        settings.FormulaIndex = 1;
        settings.PlayerIndex = 1;
        settings.TrackIndex = 2;
        settings.UnitsIndex = 1;
        settings.longFormat = true;
        settings::saveProgramSettingsFile(h.program.path(), settings);
        h.start();
    }
    // The harness's installation comes first, then the others as created. This is the order of the
    // saved list, so an index here is also the entry's place in Combo7 until one is deleted.
    QStringList paths() const
    {
        QStringList all{h.installation.path()};
        for (const auto& more : m_more)
            all << more->path();
        return all;
    }
    InstallManager& installs() { return *h.form->context().installs; }
    FormState& state() { return h.state(); }
    FormControls& controls() { return h.controls(); }

    FormHarness h;

private:
    std::vector<std::unique_ptr<TempInstallation>> m_more;
};

} // namespace

class InstallSwitchTest : public QObject
{
    Q_OBJECT

    // After any switch: 1967 default in English units, every position 0, the new installation's lists.
    static void verifySwitchedTo(Installs& w, const QString& dir)
    {
        const FormState& s = w.state();
        FormControls& c = w.controls();
        QCOMPARE(s.InstallDir, dir);
        QCOMPARE(c.Combo7->currentText(), dir);
        QCOMPARE(int(s.Document.ModIndex), 0);
        QCOMPARE(c.Combo2->currentText(), QString("1967"));
        // The expected list is worked out from the directory itself, so the check fits whichever
        // installation a test passes in.
        QCOMPARE(entries(c.Combo2), catalogue::installedMods(dir));
        QCOMPARE(int(s.Document.ChassisIndex), 0);
        QCOMPARE(int(s.Document.FormulaIndex), 0);
        QCOMPARE(int(s.PlayerIndex), 0);
        QCOMPARE(int(s.TrackIndex), 0);
        QCOMPARE(int(s.UnitsIndex), 0);
        QVERIFY(c.OptUnits[0]->isChecked());
        QCOMPARE(entries(c.Combo4).value(0), settings::listPlayers(dir).value(0));
        QCOMPARE(s.Document.SetupFileName, QString("67 Tunewright Default.kvdef"));
        QCOMPARE(s.Document.Image.bytes(), w.h.program.read("67 Tunewright Default.kvdef"));
        // The other installation's default is a new document: nothing to save yet, no past to undo.
        QVERIFY(!s.Document.isModified());
        QVERIFY(!w.h.form->history().stack().canUndo());
    }

private slots:
    void pickingAnInstallationSwitchesAndResets()
    {
        Installs w(2);
        // Shows that the saved choices were taken up, so the zero found later comes from the
        // switch.
        QCOMPARE(int(w.state().UnitsIndex), 1);
        w.controls().AsymmetricCheck->setChecked(true);
        selectEntry(w.controls().Combo7, 1);
        verifySwitchedTo(w, w.paths()[1]);
        // The new setup's symmetry byte does not reach the box here.
        QVERIFY(w.controls().AsymmetricCheck->isChecked());
        QVERIFY(w.h.dialogs.verifyDone());
    }

    void addInstall_data()
    {
        QTest::addColumn<QString>("chosen"); // "same", "other case", "no players", "cancel", "lower players"
        QTest::addColumn<QString>("message");
        QTest::newRow("already listed") << "same" << AlreadyInstalled;
        // Paths are told apart by letter case: the listed directory with its last part in upper
        // case is added as a new entry, without a message.
        QTest::newRow("listed in another letter case") << "other case" << QString();
        QTest::newRow("players spelt in lower case") << "lower players" << QString();
        QTest::newRow("no Players directory") << "no players" << NoPlayers;
        QTest::newRow("cancelled") << "cancel" << QString();
    }
    void addInstall()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        Installs w(1);
        QTemporaryDir parent;
        const QString installed = w.h.installation.path();
        QString dir = parent.path() + "/Kvo";
        if (chosen == "same") {
            dir = installed;
        } else if (chosen == "other case") {
            dir = paths::directoryOf(installed) + "/" + paths::fileName(installed).toUpper();
        } else if (chosen == "lower players") {
            QDir().mkpath(dir + "/players/Zed/setups/Spa");
            writeFile(dir + "/kvo.exe", QByteArray());
        } else if (chosen == "no players") {
            // No kvo.exe is created here; the scripted dialog returns its path all the same, and
            // the missing Players directory is what gets reported.
            QDir().mkpath(dir);
        }
        // Leaves an unsaved change, so the save question is due in each row, even where the file
        // dialog is then cancelled or the choice refused.
        w.controls().CmdInc[0]->click();
        w.h.dialogs.expectSaveChanges(SaveChoice::DontSave);
        if (chosen == "cancel")
            w.h.dialogs.expectOpenFileCancelled();
        else
            w.h.dialogs.expectOpenFile(dir + "/kvo.exe");
        const QStringList before = entries(w.controls().Combo7);
        w.installs().MnuAddInstall_Click();
        QVERIFY(w.h.dialogs.verifyDone());
        const FileDialogRequest request = w.h.dialogs.fileRequests.last();
        QCOMPARE(request.filter, QString("Kvo .exe Files|*.exe"));
        QVERIFY(request.fileMustExist);
        // An empty message column stands for no message at all, not for a blank one.
        QCOMPARE(w.h.dialogs.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A refusal or a cancel keeps the list and the 1969 setup. Otherwise the directory goes to
        // the end of the list and becomes the current one.
        if (!message.isEmpty() || chosen == "cancel") {
            QCOMPARE(entries(w.controls().Combo7), before);
            QCOMPARE(int(w.state().Document.ModIndex), 3);
            return;
        }
        QCOMPARE(entries(w.controls().Combo7), before + QStringList{dir});
        verifySwitchedTo(w, dir);
    }

    // Every switch starts on 1967; an installation without it cannot be shown, and the program ends.
    void addingAnInstallationWithout1967EndsTheProgram()
    {
        Installs w(1);
        QTemporaryDir dir;
        // With a Players directory the choice gets past the check that addInstall covers, so the
        // missing 1967 is what stops it.
        QDir().mkpath(dir.path() + "/Players/Zed/Setups/Spa");
        writeFile(dir.path() + "/kvoc69.exe", QByteArray());
        w.h.dialogs.expectOpenFile(dir.path() + "/kvoc69.exe");
        // Called directly, the command lets ProgramEnd through to the test. In
        // deleteThatEndsTheProgram it runs from a button click, and the end shows in ended()
        // instead.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, w.installs().MnuAddInstall_Click());
        QCOMPARE(w.h.dialogs.messageTexts(), QStringList{catalogue::messages::CorruptedSettings});
    }

    // Delete removes the dialog's selected entry from both lists and switches to the first; the last
    // one stays, and the dialog stays open until Cancel.
    void deleteDownToOne()
    {
        Installs w(3);
        const QStringList all = w.paths();
        // The test owns the dialog and uses show(), which returns at once, so it can press the
        // buttons itself.
        const std::unique_ptr<FrmInstallDelete> dialog = w.installs().makeDeleteDialog();
        dialog->show();
        QCOMPARE(entries(dialog->Combo1), all);
        QCOMPARE(dialog->Combo1->currentIndex(), 0);

        // Deletes the last entry while the window is on the first. The switch happens all the
        // same: the window started there on 1969 and has to come out on 1967.
        dialog->Combo1->setCurrentIndex(2);
        dialog->DeleteButton->click();
        QCOMPARE(entries(dialog->Combo1), all.mid(0, 2));
        QCOMPARE(entries(w.controls().Combo7), all.mid(0, 2));
        QCOMPARE(dialog->Combo1->currentIndex(), 0);
        verifySwitchedTo(w, all[0]);

        // The dialog is back at index 0, so this deletes the installation the window is on, and
        // all[1] moves up to first place.
        dialog->DeleteButton->click();
        QCOMPARE(entries(w.controls().Combo7), QStringList{all[1]});
        verifySwitchedTo(w, all[1]);

        // One entry is left, so the click changes neither list.
        dialog->DeleteButton->click();
        QCOMPARE(entries(dialog->Combo1), QStringList{all[1]});
        QCOMPARE(entries(w.controls().Combo7), QStringList{all[1]});
        QVERIFY(dialog->isVisible());
        dialog->CancelButton->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(w.h.dialogs.verifyDone());
    }

    // A switch that must end the program (a data file gone) ends it from inside the dialog.
    void deleteThatEndsTheProgram()
    {
        Installs w(2);
        // Removed after the window has started on 1969, so the switch to 1967 is what finds it
        // gone.
        QFile::remove(w.h.program.file("67 Setup Data.ini"));
        const std::unique_ptr<FrmInstallDelete> dialog = w.installs().makeDeleteDialog();
        dialog->DeleteButton->click();
        QCOMPARE(w.h.dialogs.messageTexts(), QStringList{catalogue::messages::MissingSetupData});
        QVERIFY(w.h.form->ended());
    }
};

TW_TEST(InstallSwitchTest)
#include "InstallSwitchTest.moc"
