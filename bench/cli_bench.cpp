// tunewright-cli over batches of setup files of six mods, start-up included, as a script runs it:
// validate, and report and convert into a new folder, on disk and in memory (/dev/shm). A batch writes each
// file under a temporary name, renames it and syncs once at the end, so the disk's share is one sync;
// convert -o at 1,000, 10,000 and 100,000 files shows that the time grows with the batch alone.
#include "common/Fixtures.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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
#ifdef Q_OS_UNIX
    // The batch on disk before any run, so that no run's sync writes the batch itself.
    ::sync();
#endif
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

    // outputParent: where each run writes into a new folder (-o), empty for validate.
    void filesPerSecond(const QStringList& arguments, int count, const QString& what,
                        const QString& outputParent = QString())
    {
        const QString batch = batchFolder(m_dir.path(), count);
        QElapsedTimer timer;
        qint64 elapsed = 1;
        // Removed after the measurement: deleting a batch is no part of writing it.
        std::vector<std::unique_ptr<QTemporaryDir>> outputs;
        QBENCHMARK_ONCE
        {
            QStringList run = arguments;
            if (!outputParent.isEmpty()) {
                outputs.push_back(
                    std::make_unique<QTemporaryDir>(outputParent + QStringLiteral("/tunewright-bench-XXXXXX")));
                run << QStringLiteral("-o") << outputs.back()->filePath(QStringLiteral("out"));
            }
            timer.start();
            runCli(run + QStringList{QStringLiteral("--recursive"), batch}, m_dir.path());
            elapsed = std::max<qint64>(timer.elapsed(), 1);
        }
        qInfo("%s, %d files: %.0f files a second", qPrintable(what), count, count * 1000.0 / double(elapsed));
    }

private slots:
    void cliValidate10000Files() { filesPerSecond({"validate"}, FileCount, "validate"); }

    void cliReport10000Files() { filesPerSecond({"report"}, FileCount, "report -o to disk", m_dir.path()); }

    void cliReport10000FilesIntoMemory()
    {
        if (!haveMemoryFolder())
            QSKIP("no folder in memory");
        filesPerSecond({"report"}, FileCount, "report -o into memory", QStringLiteral("/dev/shm"));
    }

    void cliConvert10000Files()
    {
        filesPerSecond({"convert", "--to", "long"}, FileCount, "convert -o to disk", m_dir.path());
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
        filesPerSecond({"convert", "--to", "long"}, count, "convert -o into memory", QStringLiteral("/dev/shm"));
    }
};

TW_TEST(CliBench)
#include "cli_bench.moc"
