// The setup history as the window keeps it: every save a version with its exact bytes and what changed,
// outside changes found on the next open, restore and compare from the history window, lap times, and
// a database that cannot be written or read never touching the save.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"

#include "core/history/HistoryDatabase.h"
#include "gui/tools/CompareWindow.h"
#include "gui/tools/HistoryKeeper.h"
#include "gui/tools/HistoryWindow.h"
#include "gui/tools/SetupLibraryWindow.h"
#include "gui/ui/AboutDialog.h"
#include "gui/ui/FormControls.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FileCommands.h"
#include "gui/window/FormState.h"
#include "gui/window/OpenSetup.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace tw;
using namespace tw::test;

namespace {

constexpr int LfTirePressure = 0;
constexpr int LfWheelRate = 4;
constexpr int ThirdGear = 44;

enum Trouble { NoRoom, ReadOnly, Locked };

const QString NotRecorded = QStringLiteral("The setup was saved, but its history could not be recorded: ");

// A main window on the 1967 default (player Ann, track Monza) keeping its history in a temporary file.
struct HistoryHarness
{
    QTemporaryDir dir;
    FormHarness h;

    explicit HistoryHarness(const QString& database = {})
    {
        h.platform.historyDatabase = database.isEmpty() ? dir.filePath("history.sqlite") : database;
        h.saveChoices({});
        h.start();
    }
    FormControls& c() { return h.controls(); }
    FileCommands& files() { return *h.form->context().files; }
    HistoryKeeper& keeper() { return *HistoryKeeper::of(*h.form); }
    history::HistoryDatabase& db() { return *keeper().database(); }
    QString monza(const QString& name) const { return h.installation.trackDir("Ann", "Monza") + '/' + name; }
    history::FileKey key(const QString& name) const
    {
        return {h.installation.path(), QStringLiteral("Players/Ann/Setups/Monza/") + name};
    }
    // Open through the menu; a .bb1 file could be of several mods, and the question is answered 1967.
    void open(const QString& path)
    {
        h.dialogs.expectOpenFile(path);
        h.dialogs.expectModYear(ModYearDialog::NewFormat, 0);
        c().MnuOpen->trigger();
    }
    void saveAs(const QString& name)
    {
        h.dialogs.expectSaveFile(monza(name));
        c().MnuSaveAs->trigger();
    }
    HistoryWindow& historyWindow()
    {
        c().MnuHistory->trigger();
        return *h.form->findChild<HistoryWindow*>();
    }
    void select(HistoryWindow& w, int row) { w.List->selectRow(row); }
    // Runs a SQL statement on the keeper's own connection, as another party to the file would see it.
    void onKeeperConnection(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(db().connectionName()));
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
};

} // namespace

class HistoryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void everySaveKeepsItsBytesAndWhatChanged()
    {
        HistoryHarness t;
        t.saveAs("x.bb1");
        const QByteArray first = readFile(t.monza("x.bb1"));
        // Both front tyres step together while the sides are symmetric.
        t.c().CmdInc[LfTirePressure]->click();
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        const QByteArray second = readFile(t.monza("x.bb1"));
        t.c().CmdInc[ThirdGear]->click();
        t.c().CmdInc[LfWheelRate]->click();
        t.c().CmdDec[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        const QByteArray third = readFile(t.monza("x.bb1"));
        QVERIFY(t.h.dialogs.verifyDone());
        QVERIFY(t.h.dialogs.messages.isEmpty());

        const std::vector<history::Version> versions = t.db().versions(t.key("x.bb1"));
        QCOMPARE(versions.size(), size_t(3));
        QCOMPARE(*t.db().bytes(versions[2].id), first);
        QCOMPARE(*t.db().bytes(versions[1].id), second);
        QCOMPARE(*t.db().bytes(versions[0].id), third);
        QCOMPARE(versions[2].summary, QString("First version"));
        QCOMPARE(versions[1].summary, QString("LF/RF Tire Pressure 28 -> 30"));
        QCOMPARE(versions[0].summary, QString("LF/RF Tire Pressure 30 -> 29, LF/RF Wheel Rate 300 -> 310, 1 more"));
        QCOMPARE(versions[0].player, QString("Ann"));
        QCOMPARE(versions[0].track, QString("Monza"));
        QCOMPARE(versions[0].mod, QString("1967"));
        QVERIFY(!versions[0].outside);

        HistoryWindow& w = t.historyWindow();
        QCOMPARE(w.model().rowCount(), 3);
        QCOMPARE(w.model().index(0, history::VersionListModel::Summary).data().toString(), versions[0].summary);
        QCOMPARE(w.windowTitle(), QString("History - x.bb1"));
    }

    void anOutsideChangeIsRecordedOnTheNextOpen()
    {
        HistoryHarness t;
        t.saveAs("x.bb1");
        const QString path = t.monza("x.bb1");
        // Opening the file as it was saved adds nothing.
        t.open(path);
        QCOMPARE(t.db().versions(t.key("x.bb1")).size(), size_t(1));

        // The simulator writes the file: the left front tyre at 31 psi (its 32-bit float at offset 92).
        QByteArray changed = readFile(path);
        const float psi = 31.0f;
        std::memcpy(changed.data() + 92, &psi, sizeof psi);
        writeFile(path, changed);
        t.open(path);
        QVERIFY(t.h.dialogs.verifyDone());
        const std::vector<history::Version> versions = t.db().versions(t.key("x.bb1"));
        QCOMPARE(versions.size(), size_t(2));
        QVERIFY(versions[0].outside);
        QCOMPARE(versions[0].summary, QString("changed outside Tunewright: LF Tire Pressure 28 -> 31"));
        QCOMPARE(*t.db().bytes(versions[0].id), changed);
    }

    void restoreIsOneUndoableEditAndWritesNothing()
    {
        HistoryHarness t;
        t.saveAs("x.bb1");
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        const QByteArray saved = readFile(t.monza("x.bb1"));
        QCOMPARE(t.c().Label1[LfTirePressure]->text(), QString("29"));

        HistoryWindow& w = t.historyWindow();
        t.select(w, 1);
        w.CmdRestore->click();
        QCOMPARE(t.c().Label1[LfTirePressure]->text(), QString("28"));
        QVERIFY(t.h.state().Document.isModified());
        QCOMPARE(readFile(t.monza("x.bb1")), saved);
        QCOMPARE(t.c().MnuUndo->text(), QString("&Undo Restore This Version"));
        t.c().MnuUndo->trigger();
        QCOMPARE(t.c().Label1[LfTirePressure]->text(), QString("29"));
        QVERIFY(!t.h.state().Document.isModified());
        QVERIFY(t.h.dialogs.verifyDone());
    }

    void compareWithAVersionOpensTheCompareWindow()
    {
        HistoryHarness t;
        t.saveAs("x.bb1");
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        HistoryWindow& w = t.historyWindow();
        t.select(w, 1);
        w.CmdCompare->click();
        auto* compare = t.h.form->findChild<CompareWindow*>();
        QVERIFY(compare);
        QVERIFY(compare->windowTitle().startsWith("Compare - x.bb1 of "));
        QVERIFY(t.h.dialogs.verifyDone());
    }

    void lapTimesAreKeptAndTheBestIsShownBesideTheName()
    {
        HistoryHarness t;
        t.saveAs("x.bb1");
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        HistoryWindow& w = t.historyWindow();
        history::VersionListModel& m = w.model();
        const auto lap = [&m](int row) { return m.index(row, history::VersionListModel::LapTime); };
        QVERIFY(m.setData(lap(0), "1:23.456"));
        QVERIFY(m.setData(lap(1), "1:22.9"));
        QVERIFY(!m.setData(lap(0), "83.4"));
        QCOMPARE(w.Status->text(), QString("Type the lap time as m:ss.sss, for example 1:23.456."));
        QCOMPARE(lap(0).data().toString(), QString("1:23.456"));
        QVERIFY(m.setData(m.index(0, history::VersionListModel::Conditions), "dry, 24 C"));

        const std::vector<history::Version> versions = t.db().versions(t.key("x.bb1"));
        QCOMPARE(versions[0].lapMs, std::optional<int>(83456));
        QCOMPARE(versions[1].lapMs, std::optional<int>(82900));
        QCOMPARE(versions[0].conditions, QString("dry, 24 C"));
        auto* best = t.h.form->findChild<QLabel*>("BestLap");
        QVERIFY(best && best->isVisibleTo(t.h.form.get()));
        QCOMPARE(best->text(), QString("Best lap 1:22.900"));
    }

    // The setup on disk is the new one whatever the database does; the user hears of it once.
    void aFullDiskOrReadOnlyDatabaseLeavesTheSaveStanding_data()
    {
        QTest::addColumn<int>("trouble");
        QTest::addColumn<QString>("reason");
        // A file that may not grow is what SQLite reports as an I/O error.
        QTest::newRow("no room to write") << int(NoRoom) << "disk I/O error";
        QTest::newRow("read-only") << int(ReadOnly) << "attempt to write a readonly database";
        // Another copy holds the write lock past the busy timeout.
        QTest::newRow("locked") << int(Locked) << "database is locked";
    }
    void aFullDiskOrReadOnlyDatabaseLeavesTheSaveStanding()
    {
        QFETCH(int, trouble);
        QFETCH(QString, reason);
        const bool fullDisk = trouble == NoRoom;
        HistoryHarness t;
        t.saveAs("x.bb1");
        t.c().CmdInc[LfTirePressure]->click();
        const QString wal = t.dir.filePath("history.sqlite-wal");
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        if (fullDisk) {
            // No file of this process may grow past a few bytes beyond the log as it is: the setup file
            // (a few hundred bytes) still fits, the log's next page does not.
            QVERIFY(QFileInfo(wal).size() > 0);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(QFileInfo(wal).size() + 100), before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
        } else if (trouble == ReadOnly) {
            // What SQLite makes of a file it may only read (the file mode would not bind a root test).
            t.onKeeperConnection("PRAGMA query_only = ON");
        }
        std::optional<QSqlDatabase> other;
        if (trouble == Locked) {
            other = QSqlDatabase::addDatabase("QSQLITE", "other-copy");
            other->setDatabaseName(t.dir.filePath("history.sqlite"));
            QVERIFY(other->open());
            QVERIFY(QSqlQuery(*other).exec("BEGIN IMMEDIATE"));
        }
        t.c().MnuSave->trigger();
        setrlimit(RLIMIT_FSIZE, &before);
        if (other) {
            QSqlQuery(*other).exec("ROLLBACK");
            other->close();
            other.reset();
            QSqlDatabase::removeDatabase("other-copy");
        }
        const QByteArray written = readFile(t.monza("x.bb1"));
        QCOMPARE(t.h.dialogs.messageTexts(), QStringList{NotRecorded + reason});
        QVERIFY(!t.h.state().Document.isModified());
        if (trouble == ReadOnly)
            t.onKeeperConnection("PRAGMA query_only = OFF");
        const std::vector<history::Version> versions = t.db().versions(t.key("x.bb1"));
        QCOMPARE(versions.size(), size_t(1));
        QVERIFY(*t.db().bytes(versions[0].id) != written);
    }

    void aDamagedDatabaseIsSaidOnceAndTheEditorGoesOn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.sqlite");
        writeFile(path, QByteArray("this is no database, only text that looks nothing like one").repeated(100));
        HistoryHarness t(path);
        t.saveAs("x.bb1");
        QCOMPARE(t.h.dialogs.messageTexts(), QStringList{NotRecorded + "file is not a database"});
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        QCOMPARE(t.h.dialogs.messages.size(), 1);
        QVERIFY(!t.h.state().Document.isModified());
        HistoryWindow& w = t.historyWindow();
        QCOMPARE(w.model().rowCount(), 0);
        QCOMPARE(w.FileLabel->text(), QString("No history is kept: the setup history cannot be used."));
        QCOMPARE(readFile(path).left(20), QByteArray("this is no database,"));
    }

    // The library counts each file's versions; a copy into another track is a version of the copy, and
    // the row's History opens that file's history.
    void theLibraryCountsCopiesAndOpensHistory()
    {
        HistoryHarness t;
        t.saveAs("x.bb1");
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        showSetupLibrary(*t.h.form);
        auto* library = t.h.form->findChild<SetupLibraryWindow*>();
        const QString source = t.monza("x.bb1");
        QTRY_VERIFY(library->model().rowOf(source) >= 0);
        const int row = library->model().rowOf(source);
        QCOMPARE(library->model().text(row, library::LibraryModel::Versions), QString("2"));
        library->List->selectRow(library->filter().mapFromSource(library->model().index(row, 0)).row());

        library->copyToTrack("Bob", "Spa");
        const QString copy = t.h.installation.trackDir("Bob", "Spa") + "/x.bb1";
        const std::vector<history::Version> versions =
            t.db().versions({t.h.installation.path(), "Players/Bob/Setups/Spa/x.bb1"});
        QCOMPARE(versions.size(), size_t(1));
        QCOMPARE(*t.db().bytes(versions[0].id), readFile(copy));
        QCOMPARE(versions[0].summary, QString("First version"));

        library->List->actions().at(1)->trigger();
        auto* history = t.h.form->findChild<HistoryWindow*>();
        QVERIFY(history);
        QCOMPARE(history->model().rowCount(), 2);
        QVERIFY(t.h.dialogs.verifyDone());
    }

    void aboutNamesTheDatabase()
    {
        HistoryHarness t;
        t.c().MnuAbout->trigger();
        auto* about = t.h.form->findChild<AboutDialog*>();
        QVERIFY(about);
        QVERIFY(about->Text->text().endsWith("\n\nSetup history: " + t.dir.filePath("history.sqlite")));
        about->close();
    }
};

TW_TEST(HistoryWindowTest)
#include "HistoryWindowTest.moc"
