// Thrown after a message that must end the program. main() and the wrapped handler entry points catch
// it and quit at once, without writing the settings file.
#pragma once

namespace tw {

struct ProgramEnd
{
    int exitCode = 1;
};

}  // namespace tw
