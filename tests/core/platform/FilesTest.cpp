/*
 * Exercises reading a file up to a limit and replacing a file as a whole, against real files,
 * FIFOs, links and devices. The slots of one object share one temporary directory, so what a test
 * leaves behind is still there for later ones; tests use names of their own or filter the listing.
 * Table rows come from the function ending in _data and run the matching slot once per row.
 */
#include "core/platform/Files.h"
#include "common/Fixtures.h"
#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// As copied from an old installation.
constexpr const char* Latin1Name = "lat\xe9.lo1";

// The peak never falls during the life of the process, so the difference of two calls shows how
// far memory rose above the earlier peak. Linux gives ru_maxrss in kilobytes.
long peakMemoryKb()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

using namespace tw;

class FilesTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString at(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Only regular files are read; anything else is refused without waiting in open().
    void readsRegularFilesOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<files::ReadFault>("fault");
        QTest::newRow("regular file") << "plain" << qint64(5) << files::ReadFault::None;
        QTest::newRow("link to a regular file") << "link to plain" << qint64(5) << files::ReadFault::None;
        QTest::newRow("one byte too long") << "plain" << qint64(4) << files::ReadFault::TooLarge;
        QTest::newRow("missing") << "none" << qint64(5) << files::ReadFault::Missing;
        QTest::newRow("directory") << "dir" << qint64(5) << files::ReadFault::NotRegular;
        QTest::newRow("FIFO") << "fifo" << qint64(5) << files::ReadFault::NotRegular;
        QTest::newRow("link to a FIFO") << "link to fifo" << qint64(5) << files::ReadFault::NotRegular;
        // The name on disk holds the byte E9, which is not UTF-8 here and decodes to U+FFFD.
        // Encoding that character again gives other bytes, so the lookup cannot reach the file,
        // and the fault must say so instead of Missing.
        QTest::newRow("name Qt cannot spell") << "lat\ufffd.lo1" << qint64(5) << files::ReadFault::NameNotUtf8;
    }
    void readsRegularFilesOnly()
    {
        QFETCH(QString, name);
        QFETCH(qint64, maxBytes);
        QFETCH(files::ReadFault, fault);
        // This runs again for each row in the same directory, so the setup must bear finding its
        // files already there. QFile::link returns false for a link that exists, and that result
        // is not checked.
        test::writeFile(at("plain"), "bytes");
        QDir().mkpath(at("dir"));
        QVERIFY(test::makeFifo(at("fifo")));
        QFile::link(at("plain"), at("link to plain"));
        QFile::link(at("fifo"), at("link to fifo"));
        // Made from its bytes, since no QString names it.
        const int latin1 =
            ::open((QFile::encodeName(m_dir.path()) + '/' + Latin1Name).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(latin1 >= 0);
        ::close(latin1);

        const files::FileRead read = files::readFileAtMost(at(name), maxBytes);
        QCOMPARE(read.fault, fault);
        // Of a file too large, only as much as was allowed.
        const QByteArray expected = fault == files::ReadFault::None       ? QByteArray("bytes")
                                    : fault == files::ReadFault::TooLarge ? QByteArray("bytes").left(maxBytes)
                                                                          : QByteArray();
        QCOMPARE(read.bytes, expected);
    }

    // A sparse file of several gigabytes is refused by its size, before any of it is read.
    void aHugeFileIsRefusedUnread()
    {
        QFile huge(at("huge.lo1"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The cast comes before the shift, since 5 << 30 does not fit in a 32-bit int. Growing an
        // empty file this way leaves a hole that takes almost no disk space where the file system
        // supports it.
        QVERIFY(huge.resize(qint64(5) << 30));
        huge.close();
        const long before = peakMemoryKb();
        const files::FileRead read = files::readFileAtMost(huge.fileName(), 272);
        QCOMPARE(read.fault, files::ReadFault::TooLarge);
        QCOMPARE(read.size, qint64(5) << 30);
        QVERIFY(peakMemoryKb() - before < 64 * 1024);
    }

    // Only the temporary names of the same target, and only old ones, are taken for a killed write's.
    void aWriteRemovesTheTemporaryFilesOfAKilledWrite()
    {
        const QString target = at("fast.lo1");
        const QStringList left = {"fast.lo1.aB3xYz", "fast.lo1.Q1w2E3"};
        // Each name misses one condition: notes.txt and toolong7 are not six-character endings,
        // fresh1 keeps its new time below and is too young, and other.lo1 is a different target.
        const QStringList kept = {"fast.lo1.notes.txt", "fast.lo1.fresh1", "other.lo1.aB3xYz", "fast.lo1.toolong7"};
        for (const QString& name : left + kept)
            test::writeFile(at(name), "left");
        const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
        for (const QString& name : left + QStringList{"fast.lo1.notes.txt", "other.lo1.aB3xYz", "fast.lo1.toolong7"}) {
            QFile file(at(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QVERIFY(files::replaceFile(target, [](QIODevice& device) { return files::writeAll(device, "new"); }));
        QStringList expected = kept + QStringList{"fast.lo1"};
        expected.sort();
        QDir dir(m_dir.path());
        QStringList present = dir.entryList(QDir::Files);
        // Other tests leave files in the same directory, such as plain and huge.lo1, which would
        // upset the exact comparison.
        present = present.filter(QRegularExpression("^(fast|other)"));
        QCOMPARE(present, expected);
    }

    // A buffered file takes the bytes and fails only when they are flushed, as on a full disk.
    void writeAllSeesAFailedFlush()
    {
        QFile full("/dev/full");
        QVERIFY(full.open(QIODevice::WriteOnly));
        QVERIFY(!files::writeAll(full, "lost on flush"));
    }

    void replaceFileKeepsTheOldFileOnAFullDisk()
    {
        const test::FullDisk disk(at("full"), {{"settings.ini", "old settings"}});
        if (!disk.mounted())
            QSKIP("mounting a tmpfs needs root");
        QVERIFY(!files::replaceFile(at("full/settings.ini"),
                                    [](QIODevice& device) { return files::writeAll(device, "new settings"); }));
        QCOMPARE(test::readFile(at("full/settings.ini")), QByteArray("old settings"));
        // The failed attempt must not leave its temporary file behind either.
        QCOMPARE(QDir(at("full")).entryList(QDir::Files), (QStringList{"filler", "settings.ini"}));
    }

    void replaceFileKeepsTheOldFileWhenTheWriterGivesUp()
    {
        test::writeFile(at("kept"), "old");
        // The writer has already put out four bytes when it returns false, so its verdict and not
        // the amount written decides whether the target changes.
        QVERIFY(!files::replaceFile(at("kept"), [](QIODevice& device) {
            device.write("half");
            return false;
        }));
        QCOMPARE(test::readFile(at("kept")), QByteArray("old"));
        QVERIFY(files::replaceFile(at("kept"), [](QIODevice& device) { return files::writeAll(device, "new"); }));
        QCOMPARE(test::readFile(at("kept")), QByteArray("new"));
    }
};

TW_TEST(FilesTest)
#include "FilesTest.moc"
