// Runs the built tunewright-cli as a script would, for the tests that check what it prints and returns.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tw::test {

struct CliRun
{
    int status = -1;
    QString out;
    QString err;
};

// A started process's run, once it has ended; the test fails when it does not end or crashes.
CliRun finishedRun(QProcess& process);
CliRun runCli(const QStringList& arguments, const QString& workingDirectory = QString());
// Standard output of a run that must succeed; anything else fails the test with its standard error.
QString cliOutput(const QStringList& arguments);

} // namespace tw::test
