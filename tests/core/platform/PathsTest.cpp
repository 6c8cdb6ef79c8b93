/*
 * Tests path functions that accept both kinds of slash and find entries whatever their letter
 * case, on a directory tree in a temporary directory. The tree is built once before the first test
 * and afterwards only read, so the tests do not depend on each other. It needs a file system that
 * tells upper from lower case, since Twin holds both data and Data.
 */
#include "core/platform/Paths.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;

class PathsTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_root;
    // Joined as plain text, so backslashes, trailing slashes and letter case reach the tested
    // function as the row gives them.
    QString at(const QString& relative) const { return m_root.path() + "/" + relative; }

private slots:
    void initTestCase()
    {
        for (const char* file :
             {"Kvo/kvo.exe", "Kvo/Players/Ann/Setups/Monza/fast.lo1", "Kvo/Players/Ann/Setups/Spa/x.ga1",
              "Kvo/Players/Ann/Setups/.hidden/y.lo1", "Twin/data/a.txt", "Twin/Data/b.txt"})
            test::writeFile(at(file), QByteArray());
        // Zandvoort stays empty for the pattern that must match nothing, and the lower-case
        // nurburgring shows how names are sorted.
        QDir().mkpath(at("Kvo/Players/Bob/Setups/Zandvoort"));
        QDir().mkpath(at("Kvo/Players/Ann/Setups/nurburgring"));
    }

    void joinsAndTakesApart_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << paths::join("a", "b") << "a/b";
        QTest::newRow("trailing slash of dir") << paths::join("a/", "b") << "a/b";
        QTest::newRow("leading slash of name") << paths::join("a", "/b/") << "a/b";
        QTest::newRow("backslashes") << paths::join("C:\\Kvo\\", "kvo.exe") << "C:/Kvo/kvo.exe";
        QTest::newRow("root") << paths::join("/", "x") << "/x";
        QTest::newRow("empty parts") << paths::join({"", "a", "", "b"}) << "a/b";
        QTest::newRow("normalize keeps root") << paths::normalize("/") << "/";
        // The slash after a drive letter stays, since C: alone means the current directory of that
        // drive on Windows.
        QTest::newRow("normalize keeps drive root") << paths::normalize("C:\\") << "C:/";
        QTest::newRow("normalize drops trailing") << paths::normalize("C:\\Kvo\\Players\\") << "C:/Kvo/Players";
        QTest::newRow("file name backslash") << paths::fileName("C:\\Kvo\\a/b\\fast.lo1") << "fast.lo1";
        QTest::newRow("file name bare") << paths::fileName("fast.lo1") << "fast.lo1";
        // The path is cut at its last separator and otherwise kept as given: the backslashes stay,
        // unlike in join and normalize.
        QTest::newRow("directory of") << paths::directoryOf("C:\\Kvo/Players\\x") << "C:\\Kvo/Players";
        QTest::newRow("directory of bare") << paths::directoryOf("x") << "";
        QTest::newRow("directory of root file") << paths::directoryOf("/x") << "/";
    }
    void joinsAndTakesApart()
    {
        QFETCH(QString, joined);
        QFETCH(QString, expected);
        QCOMPARE(joined, expected);
    }

    void resolvesLetterCase_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as spelled") << "Kvo/Players/Ann"
                                    << "Kvo/Players/Ann";
        QTest::newRow("lower case") << "kvo/players/ann/setups/monza/FAST.LO1"
                                    << "Kvo/Players/Ann/Setups/Monza/fast.lo1";
        QTest::newRow("backslashes") << "Kvo\\PLAYERS\\Bob\\setups\\"
                                     << "Kvo/Players/Bob/Setups";
        // KVO and players are corrected to the spelling on disk. Nothing fits Carl, so it and the
        // part after it stay as typed.
        QTest::newRow("missing part stays") << "KVO/players/Carl/setups"
                                            << "Kvo/Players/Carl/setups";
        QTest::newRow("exact wins") << "Twin/Data"
                                    << "Twin/Data";
        // No entry is spelled DATA, and both data and Data fit. Capital letters sort before small
        // ones, so Data is taken.
        QTest::newRow("several: first sorted") << "Twin/DATA"
                                               << "Twin/Data";
    }
    void resolvesLetterCase()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QCOMPARE(paths::resolve(at(given)), at(expected));
    }

    void findsFiles_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("expected");
        QTest::newRow("exact file") << "Kvo/kvo.exe" << true;
        QTest::newRow("case of file") << "Kvo/KVO.EXE" << true;
        QTest::newRow("backslash and case") << "kvo\\Players" << true;
        QTest::newRow("missing") << "Kvo/kvoc65.exe" << false;
        QTest::newRow("star") << "Kvo/Players/Ann/Setups/Monza/*.lo1" << true;
        QTest::newRow("star any case") << "kvo/players/ann/setups/monza/*.LO?" << true;
        QTest::newRow("question mark") << "Kvo/Players/Ann/Setups/Monza/fast.?o1" << true;
        QTest::newRow("no match") << "Kvo/Players/Ann/Setups/Monza/*.ga1" << false;
        QTest::newRow("empty directory") << "Kvo/Players/Bob/Setups/Zandvoort/*" << false;
        QTest::newRow("directory missing") << "Kvo/Nobody/*" << false;
        QTest::newRow("empty path") << "" << false;
    }
    void findsFiles()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, expected);
        // at() would turn an empty pattern into the root directory with a slash, which exists, so
        // it is passed on as it is.
        QCOMPARE(paths::anyEntryMatches(pattern.isEmpty() ? pattern : at(pattern)), expected);
    }

    void listsSubdirectoriesSortedWithoutHidden()
    {
        // Sorting by character code would put nurburgring after Spa; the order here ignores letter
        // case. A path that is a file or is missing gives an empty list and no error.
        QCOMPARE(paths::subdirectoryNames(at("kvo/players/ann/setups")), QStringList({"Monza", "nurburgring", "Spa"}));
        QCOMPARE(paths::subdirectoryNames(at("Kvo/Players")), QStringList({"Ann", "Bob"}));
        QCOMPARE(paths::subdirectoryNames(at("Kvo/kvo.exe")), QStringList());
        QCOMPARE(paths::subdirectoryNames(at("Kvo/Nobody")), QStringList());
    }
};

TW_TEST(PathsTest)
#include "PathsTest.moc"
