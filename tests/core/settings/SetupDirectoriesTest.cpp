/*
 * Checks how player and track folders are found in an installation, how the path of a setup folder
 * is built, and which list position is selected after a refill. The listing test uses a temporary
 * installation on disk; the other two work on plain values and need no files.
 */
#include "core/settings/SetupDirectories.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QTest>

using namespace tw::settings;

class SetupDirectoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyDirectories()
    {
        // The names are given out of alphabetical order, so the comparisons below also prove that
        // the lists come back sorted.
        tw::test::TempInstallation install({"kvo.exe"}, {"Bob", "Ann"}, {"Spa", "Monza"});
        tw::test::writeFile(install.path() + "/Players/notes.txt", "x");
        // Neither a plain file nor a dot folder beside the players may appear as a player.
        QDir(install.path()).mkpath("Players/.hidden");
        QCOMPARE(listPlayers(install.path()), QStringList({"Ann", "Bob"}));
        QCOMPARE(listTracks(install.path(), "Ann"), QStringList({"Monza", "Spa"}));
        QVERIFY(listTracks(install.path(), "Nobody").isEmpty());
        QVERIFY(listPlayers(install.path() + "/missing").isEmpty());

        // The simulator's own tree may spell the levels in another letter case.
        QVERIFY(QDir(install.path()).rename("Players", "players"));
        QVERIFY(QDir(install.path() + "/players/Ann").rename("Setups", "setups"));
        QVERIFY(hasPlayersDirectory(install.path()));
        QCOMPARE(listTracks(install.path(), "Ann"), QStringList({"Monza", "Spa"}));
    }

    void setupDirectoryJoinsTheLevels()
    {
        QCOMPARE(setupDirectoryPath("/sims/Kvo", "Ann", "Monza"), "/sims/Kvo/Players/Ann/Setups/Monza");
        // An empty player or track drops its level entirely instead of leaving a double slash.
        QCOMPARE(setupDirectoryPath("/sims/Kvo", "", ""), "/sims/Kvo/Players/Setups");
    }

    void positionOfARefilledList_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::newRow("kept") << 4 << 5 << 4;
        // Valid positions run from 0 to count - 1. Saved position 4 survives in a list of five but
        // becomes 0 in a list of three, and an empty list gives -1 for no selection.
        QTest::newRow("beyond the list") << 4 << 3 << 0;
        QTest::newRow("damaged negative") << -2 << 3 << 0;
        QTest::newRow("empty list") << 0 << 0 << -1;
    }
    void positionOfARefilledList()
    {
        QFETCH(int, saved);
        QFETCH(int, count);
        QFETCH(int, position);
        QCOMPARE(positionToSelect(saved, count), position);
    }
};

TW_TEST(SetupDirectoriesTest)
#include "SetupDirectoriesTest.moc"
