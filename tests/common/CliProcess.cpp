/*
 * Starts the built command line program, waits for it to end and hands back its exit status with
 * both output streams decoded as UTF-8.
 */
#include "CliProcess.h"

namespace tw::test {

CliRun finishedRun(QProcess& process)
{
    // Also reached when the program could not be started; the limit is one minute.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("tunewright-cli did not finish");
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CliRun runCli(const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    // With an empty path the child runs in the test's own working directory.
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(TW_BUILD_PROGRAM_DIR "/tunewright-cli"), arguments);
    return finishedRun(process);
}

QString cliOutput(const QStringList& arguments)
{
    const CliRun run = runCli(arguments);
    if (run.status != 0)
        qFatal("tunewright-cli %s failed: %s", qPrintable(arguments.join(' ')), qPrintable(run.err));
    return run.out;
}

} // namespace tw::test
