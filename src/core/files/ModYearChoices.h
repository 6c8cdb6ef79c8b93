// The mods each mod-year question offers, left to right as its buttons stand: what a file of a shared
// chassis code may be, for anyone who must answer the question without the dialog (the command line).
#pragma once

#include "core/platform/Dialogs.h"

#include <cstdint>
#include <vector>

namespace tw::fileops {

const std::vector<int16_t>& modYearChoices(ModYearDialog question);

} // namespace tw::fileops
