/*
 * Checks reading and writing setup files and building an image from a text source. Reading
 * replaces the caller's image only when there are bytes to take, and raises SetupFileError on
 * failure, while writing reports failure through its return value. Files live in one temporary
 * folder shared by the tests, each of which uses its own file names. The source tests start from
 * fullSource, a complete valid text, and add or damage single lines.
 */
#include "core/setup/SetupFile.h"
#include "common/Fixtures.h"
#include "common/TestRegistry.h"
#include "core/setup/SetupSource.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tw;

namespace {

// Takes the first bytes and then refuses, like a disk that fills up midway.
class FailingDevice : public QBuffer
{
public:
    // Opens itself, since a QIODevice accepts writes only while open.
    explicit FailingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    // Accepts as much as still fits and returns -1 once nothing does. With room for 100, a
    // 272-byte write gets 100 back and the next attempt fails, so a caller has to look at the
    // count as well as the sign.
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 taken = std::min(length, m_room - pos());
        return taken <= 0 ? -1 : QBuffer::writeData(data, taken);
    }

private:
    qint64 m_room;
};

// Gives every slot its own number as value, so a value that lands in the wrong field is noticed.
// The wing slots 33 and 34 are left out of the short format, where they would be refused.
QString fullSource(bool longFormat)
{
    QString source = longFormat ? "format = long\n" : "format = short\n";
    for (int s = 0; s < 52; ++s)
        if (longFormat || (s != 33 && s != 34))
            source += QStringLiteral("%1 = %2\n").arg(s).arg(s);
    return source;
}

} // namespace

class SetupFileTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void readsWholeFile()
    {
        const QByteArray bytes = SetupImage::blank(true).bytes();
        test::writeFile(path("Monza/fast.lo1"), bytes);
        // Starts with three unrelated bytes to show that reading replaces the content and length
        // rather than filling what is there.
        SetupImage image(QByteArray(3, 'x'));
        // The path differs from the written one in letter case, both in the folder and in the file
        // name, and must still be found.
        QCOMPARE(ReadSetupFile(path("monza/FAST.lo1"), image), qint64(272));
        QCOMPARE(image.bytes(), bytes);
    }

    void emptyFileKeepsTheImage()
    {
        test::writeFile(path("empty.lo1"), QByteArray());
        SetupImage image(QByteArray(5, 'x'));
        QCOMPARE(ReadSetupFile(path("empty.lo1"), image), qint64(0));
        QCOMPARE(image.bytes(), QByteArray(5, 'x'));
    }

    void missingFileRaisesAndKeepsTheImage()
    {
        SetupImage image(QByteArray(5, 'x'));
        QVERIFY_THROWS_EXCEPTION(SetupFileError, ReadSetupFile(path("none.lo1"), image));
        // A folder exists but can't be read as a file, so it has to raise as well.
        QVERIFY_THROWS_EXCEPTION(SetupFileError, ReadSetupFile(m_dir.path(), image));
        QCOMPARE(image.bytes(), QByteArray(5, 'x'));
    }

    void writeReplacesLongerFile()
    {
        // Longer than the 264 bytes written next, so leftover z bytes would show if the file were
        // not shortened.
        test::writeFile(path("w.lo1"), QByteArray(300, 'z'));
        const SetupImage image = SetupImage::blank(false);
        QVERIFY(WriteSetupFile(path("w.lo1"), image));
        QCOMPARE(test::readFile(path("w.lo1")), image.bytes());
        // FileExists accepts a wildcard and ignores letter case.
        QVERIFY(FileExists(path("*.LO1")));
    }

    void failedWriteReportsAndLeavesTheOldFile()
    {
        test::writeFile(path("keep.lo1"), "old");
        // The parent folder does not exist, and the answer is false, not an exception.
        QVERIFY(!WriteSetupFile(path("nowhere/keep.lo1"), SetupImage::blank(false)));
        QCOMPARE(test::readFile(path("keep.lo1")), QByteArray("old"));

        FailingDevice device(100);
        QVERIFY(!WriteSetupFile(device, SetupImage::blank(true)));
        // Takes every byte into its buffer and fails when flushing it.
        QFile full("/dev/full");
        // Opening this Linux device succeeds; it is storing the data that fails, for lack of
        // space.
        QVERIFY(full.open(QIODevice::WriteOnly));
        QVERIFY(!WriteSetupFile(full, SetupImage::blank(true)));
    }

    void buildsImageFromSource()
    {
        // Comment lines and blank lines are skipped, even before the format line.
        const SetupImage image = buildSetupImage("# a comment\n\n" + fullSource(true) + "symmetry = 0\n");
        QCOMPARE(image.size(), 272);
        QCOMPARE(image.bytes().left(4), QByteArray("PGTS"));
        QCOMPARE(image.readInteger(124), 8);   // slot 8 is an integer
        QCOMPARE(image.readFloat(92), 0.0f);   // slot 0 a float
        QCOMPARE(image.readFloat(265), 34.0f); // rear wing
        QCOMPARE(image.readByte(260), uint8_t(0));
        // Without a symmetry line the byte becomes 1, equal sides.
        QCOMPARE(buildSetupImage(fullSource(false)).readByte(260), uint8_t(1));
    }

    void rejectsBadSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("no format") << fullSource(false).section('\n', 1);
        // The leading line break ties the match to a whole line, so slots 17, 27 and so on keep
        // theirs.
        QTest::newRow("slot missing") << fullSource(false).remove("\n7 = 7");
        QTest::newRow("slot twice") << fullSource(false) + "7 = 7\n";
        QTest::newRow("wing in short format") << fullSource(false) + "33 = 1\n";
        QTest::newRow("fraction in integer slot") << fullSource(false).replace("\n8 = 8", "\n8 = 7.5");
        QTest::newRow("not a number") << fullSource(false).replace("\n0 = 0", "\n0 = abc");
        QTest::newRow("no equals sign") << fullSource(false) + "oops\n";
    }
    void rejectsBadSources()
    {
        QFETCH(QString, source);
        QVERIFY_THROWS_EXCEPTION(SetupSourceError, buildSetupImage(source));
    }
};

TW_TEST(SetupFileTest)
#include "SetupFileTest.moc"
