// Fuel per lap and lap time remembered per car and track: in the setup history when there is one, with
// what only the older ini file beside the settings has still found and carried over, and the ini taking
// the figures when the history refuses them.
#include "common/TestRegistry.h"

#include "core/engineer/FuelMemory.h"
#include "core/history/HistoryDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;
using namespace tw::engineer;

namespace {

const QString Car = QStringLiteral("1967 lo1");

void compareFigures(const std::optional<LapFigures>& figures, double perLap, double lap)
{
    QVERIFY(figures);
    QCOMPARE(figures->perLapGallons, perLap);
    QCOMPARE(figures->lapSeconds, lap);
}

struct Memories
{
    QTemporaryDir dir;
    QString ini = dir.filePath("Tunewright Race Engineer.ini");
    std::unique_ptr<history::HistoryDatabase> db;

    Memories()
    {
        QString error;
        db = history::HistoryDatabase::open(dir.filePath("history.sqlite"), error);
        if (!db)
            qFatal("history: %s", qPrintable(error));
    }
    FuelMemory kept() { return FuelMemory(ini, db.get()); }
    FuelMemory iniOnly() const { return FuelMemory(ini); }
};

} // namespace

class FuelMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void theHistoryKeepsTheFiguresPerCarAndTrack()
    {
        Memories m;
        m.kept().remember(Car, "Monza", {1.7, 84.5});
        m.kept().remember(Car, "Spa", {2.25, 0.0});
        compareFigures(m.kept().recall(Car, "Monza"), 1.7, 84.5);
        compareFigures(m.kept().recall(Car, "Spa"), 2.25, 0.0);
        QCOMPARE(m.kept().recall("1967 br1", "Monza"), std::nullopt);
        QCOMPARE(m.db->value(Car + "/Monza", "perLapGallons"), std::optional<QString>("1.7"));
        QVERIFY(!QFile::exists(m.ini));
    }

    void figuresOnlyTheIniHasAreCarriedIntoTheHistory()
    {
        Memories m;
        m.iniOnly().remember(Car, "Monza", {1.6, 86.0});
        compareFigures(m.kept().recall(Car, "Monza"), 1.6, 86.0);
        QCOMPARE(m.db->value(Car + "/Monza", "lapSeconds"), std::optional<QString>("86"));
        // From then on the history's figures count, not the ini's.
        m.kept().remember(Car, "Monza", {1.8, 85.0});
        compareFigures(m.kept().recall(Car, "Monza"), 1.8, 85.0);
        compareFigures(m.iniOnly().recall(Car, "Monza"), 1.6, 86.0);
    }

    void aHistoryThatRefusesTheWriteLeavesTheFiguresInTheIni()
    {
        Memories m;
        QSqlQuery q(QSqlDatabase::database(m.db->connectionName()));
        QVERIFY(q.exec("PRAGMA query_only = ON"));
        m.kept().remember(Car, "Monza", {1.9, 83.25});
        compareFigures(m.iniOnly().recall(Car, "Monza"), 1.9, 83.25);
        compareFigures(m.kept().recall(Car, "Monza"), 1.9, 83.25);
    }
};

TW_TEST(FuelMemoryTest)
#include "FuelMemoryTest.moc"
