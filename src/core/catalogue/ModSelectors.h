// What the Mod, Chassis and Formula selectors list and select, worked out from the window's state: the
// window fills the lists from the result and selects the entries in order (mod, chassis, formula, then
// player and track), running each selector's handler as it always does.
#pragma once

#include "core/catalogue/LauncherPath.h"
#include "core/catalogue/WingRule.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tw::catalogue {

struct ModSelectorState
{
    QString installDir;
    int16_t modIndex = 0;
    int16_t chassisIndex = 0;
    int16_t formulaIndex = 0;
    int16_t trackIndex = 0;
    int trackCount = 0; // entries of the Track selector, filled before
    bool startedWithFile = false;
    QString commandLine;
};

struct ModSelectorFill
{
    QStringList mods; // installed mods in display order
    QString modShown;
    int16_t chassisCount = 0;
    WingVisibility wings;
    QStringList chassis;
    int chassisSelection = -1; // -1: select nothing
    int16_t chassisIndex = 0;  // after the selection
    QStringList formulas;
    int16_t formulaIndex = 0; // -1: select nothing and run no handler
    // Started with a file: the names the Player and Track selectors show; the track selection is then -1.
    std::optional<QString> playerShown;
    std::optional<QString> trackShown;
    int trackSelection = -1;
};

// Throws ModSelectorsError (the corrupted-settings message) when the state does not fit the selectors:
// a mod that is not installed, a launcher path without its directory levels, a formula above 2 or
// below -1, a saved chassis or track index below -1.
ModSelectorFill modSelectorFill(const ModSelectorState& state);

} // namespace tw::catalogue
