// tunewright-cli over batches of setup files of six mods, start-up included, as a script runs it:
// validate, and report and convert into a folder, on disk and in memory (/dev/shm). A batch writes each
// file under a temporary name, renames it and syncs once at the end, so the disk's share is one sync;
// convert -o at 1,000, 10,000 and 100,000 files shows that the time grows with the batch alone.
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tw::test;

namespace {

constexpr int FileCount = 10000;

// Default setups whose chassis code names their mod, so no file needs --mod.
const char* const Defaults[][2] = {{"66", "be1"},    {"GT", "ga1"}, {"71 CA", "ha1"},
                                   {"66 CA", "ka1"}, {"55", "ia1"}, {"SCX", "gk1"}};

void runCli(const QStringList& arguments, const QString& workingDir)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"), arguments);
    QVERIFY(process.waitForFinished(600000));
    QCOMPARE(process.exitCode(), 0);
}

// count setup files in dir/name, made once.
QString batchFolder(const QString& dir, int count)
{
    const QString name = QStringLiteral("batch%1").arg(count);
    const QString folder = QDir(dir).filePath(name);
    if (QFileInfo(folder).isDir())
        return name;
    QDir().mkpath(folder);
    QByteArray bytes[std::size(Defaults)];
    for (size_t i = 0; i < std::size(Defaults); ++i)
        bytes[i] = readFile(QStringLiteral(TW_BUILD_PROGRAM_DIR "/%1 Tunewright Default.kvdef").arg(Defaults[i][0]));
    for (int i = 0; i < count; ++i) {
        const size_t kind = static_cast<size_t>(i) % std::size(Defaults);
        writeFile(QStringLiteral("%1/s%2.%3").arg(folder).arg(i, 6, 10, QLatin1Char('0')).arg(Defaults[kind][1]),
                  bytes[kind]);
    }
    return name;
}

bool haveMemoryFolder()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isDir();
}

} // namespace

class CliBench : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void filesPerSecond(const QStringList& arguments, int count, const QString& what)
    {
        const QString batch = batchFolder(m_dir.path(), count);
        QElapsedTimer timer;
        QBENCHMARK_ONCE
        {
            timer.start();
            runCli(arguments + QStringList{QStringLiteral("--recursive"), batch}, m_dir.path());
        }
        qInfo("%s, %d files: %.0f files a second", qPrintable(what), count,
              count * 1000.0 / double(std::max<qint64>(timer.elapsed(), 1)));
    }

private slots:
    void cliValidate10000Files() { filesPerSecond({"validate"}, FileCount, "validate"); }

    void cliReport10000Files()
    {
        filesPerSecond({"report", "-o", m_dir.filePath("reports")}, FileCount, "report -o to disk");
    }

    void cliReport10000FilesIntoMemory()
    {
        if (!haveMemoryFolder())
            QSKIP("no folder in memory");
        QTemporaryDir memory(QStringLiteral("/dev/shm/tunewright-bench-XXXXXX"));
        filesPerSecond({"report", "-o", memory.path()}, FileCount, "report -o into memory");
    }

    void cliConvert10000Files()
    {
        filesPerSecond({"convert", "--to", "long", "-o", m_dir.filePath("converted")}, FileCount, "convert -o to disk");
    }

    void cliConvertIntoMemory_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {1000, 10000, 100000})
            QTest::newRow(qPrintable(QString::number(count))) << count;
    }
    // The time grows with the batch alone: no file's work depends on how many are already written.
    void cliConvertIntoMemory()
    {
        QFETCH(int, count);
        if (!haveMemoryFolder())
            QSKIP("no folder in memory");
        QTemporaryDir memory(QStringLiteral("/dev/shm/tunewright-bench-XXXXXX"));
        filesPerSecond({"convert", "--to", "long", "-o", memory.path()}, count, "convert -o into memory");
    }
};

TW_TEST(CliBench)
#include "cli_bench.moc"
