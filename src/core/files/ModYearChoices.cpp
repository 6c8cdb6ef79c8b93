/*
 * Picks one of two fixed lists, built on first use and returned by reference; a question other
 * than NewFormat gets the old-format pair.
 */
#include "core/files/ModYearChoices.h"

#include "core/catalogue/ModCatalogue.h"

namespace tw::fileops {

const std::vector<int16_t>& modYearChoices(ModYearDialog question)
{
    using namespace catalogue;
    static const std::vector<int16_t> newFormat{Mod1965, Mod1966, Mod1967, Mod1967F2, Mod1969, Mod1969EX};
    static const std::vector<int16_t> oldFormat{Mod1965, Mod1967};
    return question == ModYearDialog::NewFormat ? newFormat : oldFormat;
}

} // namespace tw::fileops
