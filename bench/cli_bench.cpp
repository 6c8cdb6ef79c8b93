// tunewright-cli over a batch of 10,000 setup files of six mods, start-up included, as a script runs it:
// validate, and report into a folder. Each report goes through a temporary file, a data sync and a
// rename; the same batch into a folder in memory (/dev/shm) shows how much of it is the disk's sync.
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

} // namespace

class CliBench : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_files;

    void filesPerSecond(const QStringList& arguments, const QString& what)
    {
        QElapsedTimer timer;
        QBENCHMARK_ONCE
        {
            timer.start();
            runCli(arguments + m_files, m_dir.path());
        }
        qInfo("%s: %.0f files a second", qPrintable(what), FileCount * 1000.0 / double(timer.elapsed()));
    }

private slots:
    void initTestCase()
    {
        for (int i = 0; i < FileCount; ++i) {
            const auto& [stem, extension] = Defaults[i % std::size(Defaults)];
            const QString name = QStringLiteral("s%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(extension);
            writeFile(m_dir.filePath(name),
                      readFile(QStringLiteral(TW_BUILD_PROGRAM_DIR "/%1 Tunewright Default.kvdef").arg(stem)));
            m_files << name;
        }
        QDir(m_dir.path()).mkpath("reports");
    }

    void cliValidate10000Files() { filesPerSecond({"validate"}, "validate"); }

    void cliReport10000Files() { filesPerSecond({"report", "-o", "reports"}, "report -o"); }

    void cliReport10000FilesIntoMemory()
    {
        if (!QFileInfo(QStringLiteral("/dev/shm")).isDir())
            QSKIP("no folder in memory");
        QTemporaryDir memory(QStringLiteral("/dev/shm/tunewright-bench-XXXXXX"));
        filesPerSecond({"report", "-o", memory.path()}, "report -o into memory");
    }
};

TW_TEST(CliBench)
#include "cli_bench.moc"
