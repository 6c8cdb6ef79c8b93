/*
 * Starts a further copy of the program and moves this window aside, or settles unsaved changes,
 * writes the settings and leaves by throwing ProgramEnd. Exit and the window's close request share
 * that one way out, so both ask the same question and write the same settings.
 */
#include "gui/window/SessionCommands.h"

#include "core/files/FileMessages.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Numbers.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/ToolWindowPlacement.h"
#include "gui/window/FormState.h"
#include "gui/window/InstallManager.h"
#include "gui/window/UnsavedChanges.h"

#include <QMainWindow>

namespace tw {

namespace msg = fileops::messages;

namespace {

constexpr float NewWindowOffsetTwips = 500.0f;

} // namespace

void SessionCommands::MnuNew_Click()
{
    m_with.state.trace("MnuNew_Click");
    if (!m_with.platform.startNewInstance()) {
        m_with.dialogs.message(msg::NewWindowFailed, MessageIcon::Warning);
        return;
    }
    // At 15 twips per pixel the move is 500 / 15, about 33 pixels.
    const int dx = num::toInt32(NewWindowOffsetTwips / m_with.platform.twipsPerPixelX());
    const int dy = num::toInt32(NewWindowOffsetTwips / m_with.platform.twipsPerPixelY());
    // Out of the new copy's way, unless that would push it off the screen.
    moveIfRoom(*m_with.controls.window, QPoint(dx, dy), m_with.platform.availableScreenArea());
}

void SessionCommands::quitUnlessDeclined()
{
    if (!settleUnsavedChanges(m_with.saving))
        return;
    // Written after the question, so a declined quit leaves the settings file alone.
    m_with.installs.WriteProgramSettings();
    throw ProgramEnd{0};
}

void SessionCommands::MnuExit_Click()
{
    m_with.state.trace("MnuExit_Click");
    quitUnlessDeclined();
}

bool SessionCommands::QueryClose()
{
    m_with.state.trace("QueryClose");
    quitUnlessDeclined();
    // Reached only when the user keeps the program running, as quitting leaves by the throw.
    return false;
}

} // namespace tw
