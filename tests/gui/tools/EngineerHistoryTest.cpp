// The race engineer keeping what it knows in the setup history: the clinic's complaints go with the next
// saved version that still carries the change (shown in the History window and by tunewright-cli
// history), and the fuel figures live in the history's kept values, found in the older ini when only it
// has them.
#include "common/FormHarness.h"
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include "core/engineer/FuelMemory.h"
#include "core/history/HistoryDatabase.h"
#include "gui/tools/FuelWindow.h"
#include "gui/tools/HandlingClinicWindow.h"
#include "gui/tools/HistoryKeeper.h"
#include "gui/tools/HistoryWindow.h"
#include "gui/ui/FormControls.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

constexpr int16_t Lotus = 5;
constexpr int LfTirePressure = 0;
const QString EntryUndersteer = QStringLiteral("Corner entry, slow corners: understeer (severity 2)");

// A main window on the 1967 Lotus 49 default (player Ann, track Monza) keeping its history in a
// temporary file.
struct Harness
{
    QTemporaryDir dir;
    FormHarness h;

    Harness()
    {
        h.platform.historyDatabase = dir.filePath("history.sqlite");
        h.saveChoices({.chassis = Lotus});
    }
    void start() { h.start(); }
    FormControls& c() { return h.controls(); }
    history::HistoryDatabase& db() { return *HistoryKeeper::of(*h.form)->database(); }
    QString monza() const { return h.installation.trackDir("Ann", "Monza") + "/x.lo1"; }
    std::vector<history::Version> versions() { return db().versions(history::fileKeyOf(monza())); }
    template <typename W> W& open(const char* item)
    {
        h.form->findChild<QAction*>(QLatin1String(item))->trigger();
        return *h.form->findChild<W*>();
    }
    void applyClinic(int phase, int symptom)
    {
        auto& clinic = open<HandlingClinicWindow>("MnuHandlingClinic");
        pick(clinic.phase(), phase);
        pick(clinic.speed(), 0); // slow corners
        pick(clinic.symptom(), symptom);
        pick(clinic.severity(), 1);
        clinic.addButton()->click();
        clinic.applyButton()->click();
        // The next complaint starts a list of its own.
        while (clinic.complaintList()->count() > 0) {
            clinic.complaintList()->setCurrentRow(0);
            clinic.removeComplaint();
        }
    }
    QByteArray cli(const QStringList& arguments) const
    {
        QProcess process;
        process.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"),
                      QStringList{"history", monza(), "--history-db", dir.filePath("history.sqlite")} + arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            qFatal("tunewright-cli history failed: %s", process.readAllStandardError().constData());
        return process.readAllStandardOutput();
    }
};

} // namespace

class EngineerHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void theClinicsComplaintGoesWithTheNextSaveThatCarriesIt()
    {
        Harness t;
        t.start();
        t.h.dialogs.expectSaveFile(t.monza());
        t.c().MnuSaveAs->trigger();
        t.applyClinic(1, 0); // corner entry understeer
        t.c().MnuSave->trigger();
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger(); // nothing applied since the last save
        t.applyClinic(3, 1);      // corner exit oversteer, then taken back
        t.c().MnuUndo->trigger();
        t.c().CmdInc[LfTirePressure]->click();
        t.c().MnuSave->trigger();
        QVERIFY(t.h.dialogs.verifyDone());
        QVERIFY(t.h.dialogs.messages.isEmpty());

        const std::vector<history::Version> versions = t.versions();
        QCOMPARE(versions.size(), size_t(4));
        QCOMPARE(versions[3].complaints, QStringList());
        QCOMPARE(versions[2].complaints, QStringList{EntryUndersteer});
        QCOMPARE(versions[1].complaints, QStringList());
        QCOMPARE(versions[0].complaints, QStringList());

        t.c().MnuHistory->trigger();
        auto* window = t.h.form->findChild<HistoryWindow*>();
        QVERIFY(window);
        QCOMPARE(window->model().index(2, history::VersionListModel::Complaints).data().toString(), EntryUndersteer);
        QCOMPARE(window->model().headerData(history::VersionListModel::Complaints, Qt::Horizontal).toString(),
                 QString("Clinic"));

        const QList<QByteArray> lines = t.cli({}).split('\n');
        QVERIFY2(lines[2].endsWith(" (clinic: " + EntryUndersteer.toUtf8() + ")"), lines[2].constData());
        QVERIFY(!lines[1].contains("clinic"));
        const QJsonArray json = QJsonDocument::fromJson(t.cli({"--json"})).object()["versions"].toArray();
        QCOMPARE(json[2].toObject()["complaints"].toArray(), QJsonArray{EntryUndersteer});
        QCOMPARE(json[1].toObject()["complaints"].toArray(), QJsonArray());
    }

    void fuelFiguresLiveInTheHistoryAndTheIniIsStillRead()
    {
        Harness t;
        // Typed before the history was kept.
        engineer::FuelMemory::beside(t.h.program.path()).remember("1967 lo1", "Monza", {1.6, 86.0});
        t.start();
        auto& fuel = t.open<FuelWindow>("MnuFuel");
        QCOMPARE(fuel.perLap()->value(), 1.6);
        QCOMPARE(fuel.lapTime()->value(), 86.0);
        fuel.perLap()->setValue(1.75);
        QCOMPARE(t.db().value("1967 lo1/Monza", "perLapGallons"), std::optional<QString>("1.75"));
        QCOMPARE(t.db().value("1967 lo1/Monza", "lapSeconds"), std::optional<QString>("86"));
        // The ini keeps what it had; the history's figure is the one recalled.
        QCOMPARE(engineer::FuelMemory::beside(t.h.program.path()).recall("1967 lo1", "Monza")->perLapGallons, 1.6);
        QVERIFY(t.h.dialogs.verifyDone());
    }
};

TW_TEST(EngineerHistoryTest)
#include "EngineerHistoryTest.moc"
