// tunewright-cli from its arguments to its exit status: the command word picks the subcommand, the
// options are checked against that subcommand's own, the program folder and --mod are settled, and the
// subcommand runs over its files.
#pragma once

#include <QStringList>

namespace tw::cli {

// arguments as QCoreApplication::arguments() gives them (the program first).
int runCli(const QStringList& arguments);

} // namespace tw::cli
