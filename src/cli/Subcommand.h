// The subcommands of tunewright-cli as one table: a name, a line for --help, the options of its own, how
// many files it takes, and the function that runs it over them. A new subcommand is one more entry.
#pragma once

#include "cli/CliConventions.h"
#include "cli/CliSession.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace tw::cli {

// Arguments the subcommand cannot run with; the run ends with ExitUsage after saying why.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

struct Subcommand
{
    QString name;
    QString summary;     // one short line in the list of commands
    QString description; // what its own --help says it does
    QString filesSyntax = QStringLiteral("FILE...");
    QString filesName = QStringLiteral("files");
    QString filesHelp = QStringLiteral("Setup files; with --recursive also folders.");
    int minFiles = 1;
    int maxFiles = -1; // no limit; such a command also takes --recursive
    QList<QCommandLineOption> options;
    // Returns the exit status; throws UsageError for arguments it cannot run with.
    std::function<int(CliSession&, const QCommandLineParser&, const QStringList& files)> run;
};

// --json, which every command takes.
bool jsonChosen(const QCommandLineParser& parser);

// Every subcommand, in the order --help lists them.
const std::vector<Subcommand>& subcommands();

Subcommand showCommand();
Subcommand reportCommand();
Subcommand convertCommand();
Subcommand validateCommand();
Subcommand diffCommand();
Subcommand gearsCommand();
Subcommand initSettingsCommand();
Subcommand fuelCommand();
Subcommand numbersCommand();
Subcommand clinicCommand();
Subcommand shareCommand();
Subcommand unshareCommand();
Subcommand historyCommand();

} // namespace tw::cli
