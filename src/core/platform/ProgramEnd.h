// Thrown after a message that must end the program. main() and the wrapped handler entry points catch
// it and quit at once, without writing the settings file.
#pragma once

namespace tw {

struct ProgramEnd
{
    int exitCode = 1;
};

} // namespace tw

#include "core/platform/Dialogs.h"
#include "core/platform/UserMessage.h"

namespace tw {

// Shows a message that ends the program, then ends it.
[[noreturn]] inline void endProgram(Dialogs& dialogs, const UserMessage& message, int exitCode = 1)
{
    dialogs.show(message);
    throw ProgramEnd{exitCode};
}

} // namespace tw
