// Thrown after a message that must end the program. main() and the wrapped handler entry points catch
// it and quit at once, without writing the settings file.
#pragma once

namespace tw {

struct ProgramEnd
{
    int exitCode = 1;
};

}  // namespace tw

#include "platform/Dialogs.h"

namespace tw {

// Shows a message that ends the program, then ends it.
[[noreturn]] inline void endProgram(Dialogs& dialogs, const QString& text, MessageIcon icon, int exitCode = 1)
{
    dialogs.message(text, icon);
    throw ProgramEnd{exitCode};
}

}  // namespace tw
