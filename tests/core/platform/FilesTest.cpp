#include "core/platform/Files.h"
#include "common/Fixtures.h"
#include "common/SpecialFiles.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        QTest::addColumn<bool>("read");
        QTest::newRow("regular file") << "plain" << true;
        QTest::newRow("link to a regular file") << "link to plain" << true;
        QTest::newRow("missing") << "none" << false;
        QTest::newRow("directory") << "dir" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to a FIFO") << "link to fifo" << false;
    }
    void readsRegularFilesOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, read);
        test::writeFile(at("plain"), "bytes");
        QDir().mkpath(at("dir"));
        QVERIFY(test::makeFifo(at("fifo")));
        QFile::link(at("plain"), at("link to plain"));
        QFile::link(at("fifo"), at("link to fifo"));

        const std::optional<QByteArray> bytes = files::readRegularFile(at(name));
        QCOMPARE(bytes.has_value(), read);
        if (read)
            QCOMPARE(*bytes, QByteArray("bytes"));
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
        QCOMPARE(QDir(at("full")).entryList(QDir::Files), (QStringList{"filler", "settings.ini"}));
    }

    void replaceFileKeepsTheOldFileWhenTheWriterGivesUp()
    {
        test::writeFile(at("kept"), "old");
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
