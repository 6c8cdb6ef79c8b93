/*
 * Checks three ways of taking a launcher path apart: the installation folder, the player's name as
 * the text between two folder names, and extension, track and player read from the folder levels.
 * Each path goes through all three functions, since they can disagree on the same path and one may
 * succeed where another finds nothing. The paths are only text; no such folders are created.
 */
#include "core/catalogue/LauncherPath.h"
#include "common/TestRegistry.h"

#include <QStringList>
#include <QTest>

using namespace tw::catalogue;

class LauncherPathTest : public QObject
{
    Q_OBJECT

private slots:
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
        // Folder names match in any letter case, and the parts found keep their own spelling.
        QTest::newRow("other letter case") << "D:\\Sims\\Kvo\\players\\Ann\\SETUPS\\Monza\\fast.lo1"
                                           << "D:\\Sims\\Kvo"
                                           << "Ann"
                                           << "lo1|Monza|Ann";
        QTest::newRow("slashes") << "/home/k/Kvo/Players/Bob/Setups/Spa/x.ga3"
                                 << "/home/k/Kvo"
                                 << "Bob"
                                 << "ga3|Spa|Bob";
        // The first two functions cut at the first Players, so the player text runs on to
        // "Kvo\Players\Ann". The levels are counted from the file upwards and give just "Ann".
        QTest::newRow("Players twice, cut at the first") << "D:\\A\\Players\\Kvo\\Players\\Ann\\Setups\\M\\f.lo1"
                                                         << "D:\\A"
                                                         << "Kvo\\Players\\Ann"
                                                         << "lo1|M|Ann";
        // A Setups folder before Players must not count as the end of the player's name.
        QTest::newRow("Setups above the installation") << "/Setups/Kvo/Players/Ann/Setups/M/f.lo1"
                                                       << "/Setups/Kvo"
                                                       << "Ann"
                                                       << "lo1|M|Ann";
        // The installation part needs only Players, so it is still found.
        QTest::newRow("no Setups level") << "D:\\Kvo\\Players\\Ann\\Monza\\f.lo1"
                                         << "D:\\Kvo"
                                         << "-"
                                         << "-";
        // The text between Players and Setups is still "Ann", but the levels are shifted by one:
        // the file's own folder is Setups, where the track should be, so the split gives nothing.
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
        // An empty result becomes "-", which no row expects as a real part, so it stays distinct
        // from an empty string.
        QCOMPARE(installationPart(path).value_or("-"), install);
        QCOMPARE(playerFromCommandLine(path).value_or("-"), player);
        const auto found = splitLauncherPath(path);
        const QString foundParts = found ? QStringList{found->extension, found->track, found->player}.join('|') : "-";
        QCOMPARE(foundParts, parts);
    }
};

TW_TEST(LauncherPathTest)
#include "LauncherPathTest.moc"
