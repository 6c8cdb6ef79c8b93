/*
 * Checks the window's saved indexes, or the parts of a launcher path, and turns them into list
 * contents and selections. With a launcher, chassis and formula come from the file's extension,
 * player and track from its path; otherwise the saved indexes are used. The mod comes from the
 * state in both cases. State that cannot fit ends in corrupted().
 */
#include "core/catalogue/ModSelectors.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Numbers.h"

#include <QRegularExpression>

namespace tw::catalogue {

namespace {

[[noreturn]] void corrupted()
{
    throw ModSelectorsError(messages::CorruptedSettings, MessageIcon::Critical);
}

} // namespace

ModSelectorFill modSelectorFill(const ModSelectorState& state)
{
    std::optional<LauncherPathParts> launcher;
    if (state.startedWithFile) {
        launcher = splitLauncherPath(state.commandLine);
        if (!launcher)
            corrupted();
    }
    ModSelectorFill fill;
    fill.mods = installedMods(state.installDir);
    // isValidMod must run first, since modName throws RangeError for an index outside 0..10.
    if (!isValidMod(state.modIndex) || !fill.mods.contains(modName(state.modIndex)))
        corrupted();
    fill.modShown = modName(state.modIndex);
    fill.chassisCount = chassisCount(state.modIndex);
    fill.wings = wingVisibility(state.modIndex, state.chassisIndex);
    fill.chassis = chassisNames(state.modIndex);

    fill.chassisIndex = state.chassisIndex;
    if (launcher) {
        // A code the mod lacks leaves chassisSelection at -1, so chassisIndex keeps the saved
        // value.
        if (const std::optional<int16_t> chassis = chassisOfCode(state.modIndex, launcher->extension.left(2)))
            fill.chassisSelection = *chassis;
    } else if (state.chassisIndex < -1) {
        corrupted();
    } else {
        // With 7 chassis, a saved 9 selects 0, while 6 and -1 stay as they are.
        fill.chassisSelection = state.chassisIndex > fill.chassisCount - 1 ? 0 : state.chassisIndex;
    }
    if (fill.chassisSelection >= 0)
        fill.chassisIndex = static_cast<int16_t>(fill.chassisSelection);

    fill.formulas = formulas(state.modIndex);
    // "lo1" gives 1 - 1 = 0; a final 0 gives -1, which passes the check and selects nothing.
    fill.formulaIndex = launcher ? num::toInt16(num::readNumber(launcher->extension.right(1)) - 1) : state.formulaIndex;
    if (fill.formulaIndex < -1 || fill.formulaIndex > FormulaCount - 1)
        corrupted();

    if (launcher) {
        fill.playerShown = launcher->player;
        fill.trackShown = launcher->track;
    } else if (state.trackIndex < -1) {
        corrupted();
    } else if (state.trackCount > 0) {
        // An empty Track selector takes no selection; that is no reason to end the program.
        fill.trackSelection = state.trackIndex <= state.trackCount - 1 ? state.trackIndex : 0;
    }
    return fill;
}

} // namespace tw::catalogue
