// The program's session: New (another window of the program, this one moved aside), Exit and closing
// the window, which ask about unsaved changes and write the settings file before the program ends.
#pragma once

namespace tw {

class Dialogs;
class InstallManager;
class Platform;
class SaveCommands;
struct FormControls;
struct FormState;

class SessionCommands
{
public:
    struct Collaborators
    {
        FormState& state;
        FormControls& controls;
        Dialogs& dialogs;
        Platform& platform;
        InstallManager& installs;
        SaveCommands& saving;
    };
    explicit SessionCommands(Collaborators with) : m_with(with) {}

    void MnuNew_Click();
    void MnuExit_Click();
    // The window's close request; false keeps the window open. Ending the program throws ProgramEnd{0}
    // after the settings file is written.
    bool QueryClose();

private:
    // The quit question when the setup has changed; unless declined, writes the settings file and ends
    // the program (ProgramEnd{0}). Returns only when the user keeps the program running.
    void quitUnlessDeclined();

    Collaborators m_with;
};

} // namespace tw
