// The program's session: New (another window of the program, this one moved aside), Exit and closing
// the window, which ask about unsaved changes and write the settings file before the program ends.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class SessionCommands
{
public:
    explicit SessionCommands(FormContext& ctx) : m_ctx(ctx) {}

    void MnuNew_Click();
    void MnuExit_Click();
    // The window's close request; false keeps the window open. Ending the program throws ProgramEnd{0}
    // after the settings file is written.
    bool QueryClose();

private:
    // The quit question when the setup has changed; unless declined, writes the settings file and ends
    // the program (ProgramEnd{0}). Returns only when the user keeps the program running.
    void quitUnlessDeclined();

    FormContext& m_ctx;
};

} // namespace tw
