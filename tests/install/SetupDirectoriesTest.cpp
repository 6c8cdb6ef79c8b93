/*
 * Checks how an installation's Players/<player>/Setups/<track> tree is listed, how such a path is
 * joined, and how a path from the command line is taken apart again. The listing test builds a
 * real temporary tree, while the joining and taking-apart tests work on text whose paths need not
 * exist. The last test covers the row to select once a list has been refilled. Where a slot has a
 * _data twin, Qt Test runs it once for each row of that table.
 */
#include "install/SetupDirectories.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QTest>

using namespace tw::install;

class SetupDirectoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void listsOnlyDirectories()
    {
        // The names go in out of alphabetical order, so the sorted lists expected below cannot
        // simply echo the order given here.
        tw::test::TempInstallation install({"kvo.exe"}, {"Bob", "Ann"}, {"Spa", "Monza"});
        // A plain file and a dot directory beside the players: neither may appear in the list.
        tw::test::writeFile(install.path() + "/Players/notes.txt", "x");
        QDir(install.path()).mkpath("Players/.hidden");
        QCOMPARE(listPlayers(install.path()), QStringList({"Ann", "Bob"}));
        QCOMPARE(listTracks(install.path(), "Ann"), QStringList({"Monza", "Spa"}));
        QVERIFY(listTracks(install.path(), "Nobody").isEmpty());
        QVERIFY(listPlayers(install.path() + "/missing").isEmpty());

        // The simulator's own tree may spell the levels in another letter case.
        QVERIFY(QDir(install.path()).rename("Players", "players"));
        // The level above has just been renamed, so this path must already say "players", or the
        // rename fails on a file system that tells letter case apart.
        QVERIFY(QDir(install.path() + "/players/Ann").rename("Setups", "setups"));
        QVERIFY(hasPlayersDirectory(install.path()));
        QCOMPARE(listTracks(install.path(), "Ann"), QStringList({"Monza", "Spa"}));
    }

    void setupDirectoryJoinsTheLevels()
    {
        QCOMPARE(setupDirectory("/sims/Kvo", "Ann", "Monza"), "/sims/Kvo/Players/Ann/Setups/Monza");
        // An empty level vanishes together with its separator, so the result has no doubled slash.
        QCOMPARE(setupDirectory("/sims/Kvo", "", ""), "/sims/Kvo/Players/Setups");
    }

    void takesApartALauncherPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("install"); // "-" for no result
        QTest::addColumn<QString>("player");  // from the text between Players and Setups; "-" for none
        QTest::addColumn<QString>("parts");   // extension|track|player from the levels; "-" for none
        QTest::newRow("backslashes") << "D:\\Sims\\Kvo\\Players\\Ann\\Setups\\Monza\\fast.lo1"
                                     << "D:\\Sims\\Kvo"
                                     << "Ann"
                                     << "lo1|Monza|Ann";
        QTest::newRow("other letter case") << "D:\\Sims\\Kvo\\players\\Ann\\SETUPS\\Monza\\fast.lo1"
                                           << "D:\\Sims\\Kvo"
                                           << "Ann"
                                           << "lo1|Monza|Ann";
        QTest::newRow("slashes") << "/home/k/Kvo/Players/Bob/Setups/Spa/x.ga3"
                                 << "/home/k/Kvo"
                                 << "Bob"
                                 << "ga3|Spa|Bob";
        // The installation ends before the first Players, so the text up to Setups is
        // "Kvo\Players\Ann". The levels give the player next to Setups, which is just Ann, so the
        // two functions differ here on purpose.
        QTest::newRow("Players twice, cut at the first") << "D:\\A\\Players\\Kvo\\Players\\Ann\\Setups\\M\\f.lo1"
                                                         << "D:\\A"
                                                         << "Kvo\\Players\\Ann"
                                                         << "lo1|M|Ann";
        // A Setups that comes before Players must not count as the end of the player's name.
        QTest::newRow("Setups above the installation") << "/Setups/Kvo/Players/Ann/Setups/M/f.lo1"
                                                       << "/Setups/Kvo"
                                                       << "Ann"
                                                       << "lo1|M|Ann";
        // The installation depends on Players alone and is still found; the other two results need
        // Setups as well.
        QTest::newRow("no Setups level") << "D:\\Kvo\\Players\\Ann\\Monza\\f.lo1"
                                         << "D:\\Kvo"
                                         << "-"
                                         << "-";
        // The text between Players and Setups still gives Ann, but with the file directly in
        // Setups there is no track, and launcherPathParts gives no result instead of a partial
        // one.
        QTest::newRow("no track level") << "D:\\Kvo\\Players\\Ann\\Setups\\f.lo1"
                                        << "D:\\Kvo"
                                        << "Ann"
                                        << "-";
        QTest::newRow("no Players level") << "D:\\Kvo\\Ann\\Setups\\Monza\\f.lo1"
                                          << "-"
                                          << "-"
                                          << "-";
    }
    void takesApartALauncherPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, install);
        QFETCH(QString, player);
        QFETCH(QString, parts);
        // An empty optional becomes "-", which keeps "no result" apart from a result that is an
        // empty string.
        QCOMPARE(InstallDirFromCommandLine(path).value_or("-"), install);
        QCOMPARE(playerFromCommandLine(path).value_or("-"), player);
        const auto found = launcherPathParts(path);
        const QString foundParts = found ? QStringList{found->extension, found->track, found->player}.join('|') : "-";
        QCOMPARE(foundParts, parts);
    }

    void positionOfARefilledList_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        // Position 4 is the last valid one in a list of 5; with 3 entries, as in the next row, it
        // falls back to 0.
        QTest::newRow("kept") << 4 << 5 << 4;
        QTest::newRow("beyond the list") << 4 << 3 << 0;
        QTest::newRow("damaged negative") << -2 << 3 << 0;
        // With nothing to select the answer is -1, even though the saved 0 would be the usual
        // fallback.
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
