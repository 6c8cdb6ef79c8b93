// Tools > Race Engineer: the submenu that opens the fuel, chassis numbers and handling clinic windows.
#pragma once

class QMenu;

namespace tw {

class OpenSetup;

// Adds the submenu at the end of tools and connects its items to the windows of setup.
QMenu* addRaceEngineerMenu(QMenu& tools, OpenSetup& setup);

} // namespace tw
