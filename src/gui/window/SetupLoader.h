// Loading what the window shows: the starting setup (a launcher's file or the mod's default), the
// mod's data files into the state, and decoding the image into the table. Failures that the program
// cannot run past show their message and end the program.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class SetupLoader
{
public:
    explicit SetupLoader(FormContext& ctx) : m_ctx(ctx) {}

    // The launcher's file, or the mod's default setup; either is checked against the mod's data files
    // first. A launcher file that cannot be shown is refused as a failed Open is, and the start goes on
    // with the default; a default that cannot be shown ends the program.
    void LoadStartingSetup();
    // Before anything is read from the launcher's path: one the program cannot take (a name that is not
    // valid UTF-8, a file outside a track folder) is said and dropped, and the start goes on as without.
    void CheckLauncherPath();
    // Loads the setup data and gear data files of the current ModIndex into the state.
    void LoadModData();
    // Decodes the image into the Current column and sets the Asymmetric Adjust box from it.
    void DecodeSetup();

private:
    // Taken; refused with its message shown (a mod not installed); or failed as an Open fails (the
    // file cannot be shown, or the mod-year question was closed). ModIndex changes only when taken.
    enum class LauncherOutcome { Taken, Refused, Failed };
    LauncherOutcome loadLauncherFile();
    void loadDefaultSetup();

    FormContext& m_ctx;
};

} // namespace tw
