/*
 * Connects the main window's menu entries to the windows they open and attaches the helpers that
 * live as long as the setup. Chosen menu entries run through setup.runGuarded, while comparisons
 * asked for by signal go directly to showComparison, where both routes meet. The controls are used
 * only during installation; the connections keep just the setup.
 */
#include "gui/tools/ToolWindows.h"

#include "gui/tools/CompareWindow.h"
#include "gui/tools/GearingSheetWindow.h"
#include "gui/tools/HistoryKeeper.h"
#include "gui/tools/HistoryWindow.h"
#include "gui/tools/RaceEngineerMenu.h"
#include "gui/tools/SetupLibraryWindow.h"
#include "gui/tools/ShareCommands.h"
#include "gui/ui/FormControls.h"
#include "gui/window/OpenSetup.h"

#include <QAction>

namespace tw {

namespace {

void showComparison(OpenSetup& setup, const SetupDocument& other, const QString& title)
{
    auto* window = new CompareWindow(setup, other, title);
    window->show();
    // The keys go to the window just asked for.
    window->activateWindow();
}

} // namespace

void installToolWindows(OpenSetup& setup, const FormControls& controls, const QString& historyDatabase)
{
    // The keeper first: a file opened at start-up is already one it records.
    new HistoryKeeper(setup, historyDatabase);
    // open is copied into the connection because the parameter is gone when the action fires.
    // Using setup as the context object ends the connection when the setup is destroyed.
    const auto onMenu = [&setup](QAction* action, std::function<void()> open) {
        QObject::connect(action, &QAction::triggered, &setup, [&setup, open] { setup.runGuarded(open); });
    };
    onMenu(controls.MnuCompare, [&setup] {
        // An empty result means no other setup was chosen, and no window opens.
        if (const std::optional<OtherSetup> other = setup.chooseOtherSetup())
            showComparison(setup, other->document, other->title);
    });
    onMenu(controls.MnuSetupLibrary, [&setup] { showSetupLibrary(setup); });
    onMenu(controls.MnuGearingSheet, [&setup] { showGearingSheet(setup); });
    onMenu(controls.MnuHistory, [&setup] { showHistory(setup); });
    addRaceEngineerMenu(*controls.MnuTools, setup);
    // The pointer is not kept: the object makes the setup its parent and is deleted with it. Its
    // items go in before Exit.
    new ShareCommands(setup, *controls.MnuFile, controls.MnuExit, *controls.MnuEdit);
    QObject::connect(
        &setup, &OpenSetup::comparisonAsked, &setup,
        [&setup](const SetupDocument& other, const QString& title) { showComparison(setup, other, title); });
}

} // namespace tw
