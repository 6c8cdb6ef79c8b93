/*
 * Gathers the commands into one table that fixes their order.
 */
#include "cli/Subcommand.h"

namespace tw::cli {

// Built on the first call and kept until the program ends, so the reference stays valid. Building
// it at start-up would be fragile: some of these functions read string constants of other source
// files, whose initialisation order is not fixed.
const std::vector<Subcommand>& subcommands()
{
    // One line per command, in the order --help lists them.
    static const std::vector<Subcommand> table = [] {
        std::vector<Subcommand> commands;
        commands.push_back(showCommand());
        commands.push_back(reportCommand());
        commands.push_back(convertCommand());
        commands.push_back(validateCommand());
        commands.push_back(diffCommand());
        commands.push_back(gearsCommand());
        commands.push_back(initSettingsCommand());
        commands.push_back(fuelCommand());
        commands.push_back(numbersCommand());
        commands.push_back(clinicCommand());
        commands.push_back(shareCommand());
        commands.push_back(unshareCommand());
        commands.push_back(historyCommand());
        return commands;
    }();
    return table;
}

} // namespace tw::cli
