/*
 * Checks the list of recently opened setup files: how an entry is added, how the list is saved and
 * read back through QSettings, and how an entry is labelled for display. Adding is tested as a
 * pure function from one list to the next. The storage tests each work in their own temporary
 * program folder, so they share no state and can run in any order.
 */
#include "core/settings/RecentFiles.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tw::settings;

class RecentFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void newestFirstWithoutRepeatsAndAtMostTen()
    {
        QStringList files;
        // Twelve additions to a list of ten push out the two oldest, f0 and f1, so f11 comes first
        // and f2 last.
        for (int i = 0; i < 12; ++i)
            files = withRecentFile(files, QString("/s/f%1.lo1").arg(i));
        QCOMPARE(files.size(), 10);
        QCOMPARE(files.first(), QString("/s/f11.lo1"));
        QCOMPARE(files.last(), QString("/s/f2.lo1"));

        // Opening a listed file again moves it to the top; another spelling of the same path is one entry.
        files = withRecentFile(files, "/s/./x/../f5.lo1");
        // f5 was already among the ten, so moving it up must neither lengthen the list nor push f2
        // out.
        QCOMPARE(files.size(), 10);
        QCOMPARE(files.mid(0, 3), QStringList({"/s/f5.lo1", "/s/f11.lo1", "/s/f10.lo1"}));
        QCOMPARE(files.count("/s/f5.lo1"), 1);
    }

    void keptBesideOtherWindowState()
    {
        QTemporaryDir program;
        {
            // The inner block destroys this QSettings, which writes its value to disk before
            // writeRecentFiles opens the same file.
            QSettings other(windowStatePath(program.path()), QSettings::IniFormat);
            other.setValue("Geometry/Main", QByteArray("abc"));
        }
        writeRecentFiles(program.path(), {"/a/one.lo1", "/a/two.ga1"});
        QCOMPARE(readRecentFiles(program.path()), QStringList({"/a/one.lo1", "/a/two.ga1"}));
        QSettings other(windowStatePath(program.path()), QSettings::IniFormat);
        QCOMPARE(other.value("Geometry/Main").toByteArray(), QByteArray("abc"));
        QVERIFY(windowStatePath(program.path()).endsWith("/Tunewright Window State.ini"));
        QVERIFY(!QFile::exists(program.filePath("Tunewright Program Settings.ini")));
    }

    void damagedListReadsAsWhatIsUsable()
    {
        QTemporaryDir program;
        tw::test::writeFile(windowStatePath(program.path()),
                            "[RecentFiles]\nFiles=/a/one.lo1, , /a/one.lo1, /a/two.ga1\n");
        // An INI value with commas reads as a list. The blank entry and the repeated one are
        // dropped, while the order of the rest stays.
        QCOMPARE(readRecentFiles(program.path()), QStringList({"/a/one.lo1", "/a/two.ga1"}));
        QVERIFY(readRecentFiles(program.path() + "/missing").isEmpty());
    }

    void labelNamesPlayerAndTrack_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::newRow("track folder") << "/k/Players/Bob/Setups/Monza/race.ga1"
                                      << "race.ga1 - Bob, Monza";
        QTest::newRow("any letter case") << "/k/players/Ann/setups/Spa/wet.fe1"
                                         << "wet.fe1 - Ann, Spa";
        // The folder "setups.old" only begins like a Setups level, so the label falls back to the
        // file name and its whole folder.
        QTest::newRow("elsewhere") << "/home/ann/setups.old/fast.lo1"
                                   << "fast.lo1 - /home/ann/setups.old";
    }

    void labelNamesPlayerAndTrack()
    {
        QFETCH(QString, path);
        QFETCH(QString, label);
        QCOMPARE(recentFileLabel(path), label);
    }
};

TW_TEST(RecentFilesTest)
#include "RecentFilesTest.moc"
