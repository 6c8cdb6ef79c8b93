// What every command of tunewright-cli keeps to, so that a script can trust it:
// - results on standard output; problems on standard error, one line "PATH: problem" each, worded in
//   CliMessages.h and nowhere else;
// - a file that cannot be read or handled never stops the batch: the other files are still done;
// - --json prints results as JSON, one compact object per line, with keys that never change;
// - the exit status below: the highest that applies.
#pragma once

namespace tw::cli {

enum ExitStatus {
    ExitOk = 0,         // every file fine
    ExitDiffers = 1,    // a file failed validation, or the setups differ
    ExitUsage = 2,      // arguments the command cannot run with; nothing was done
    ExitFileFailed = 3, // a file could not be read, opened or written; the others were done
};

} // namespace tw::cli
