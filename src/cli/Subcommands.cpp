#include "cli/Subcommand.h"

namespace tw::cli {

const std::vector<Subcommand>& subcommands()
{
    static const std::vector<Subcommand> table{
        showCommand(),  reportCommand(),       convertCommand(), validateCommand(), diffCommand(),
        gearsCommand(), initSettingsCommand(), fuelCommand(),    numbersCommand(),  clinicCommand(),
        shareCommand(), unshareCommand(),      historyCommand()};
    return table;
}

} // namespace tw::cli
