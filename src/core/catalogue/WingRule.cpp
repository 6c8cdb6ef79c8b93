#include "core/catalogue/WingRule.h"

#include "core/catalogue/ModCatalogue.h"

namespace tw::catalogue {

namespace {
constexpr int Porsche91710 = 6; // 1971CA "hg": no rear wing
constexpr int Chaparral2F = 3;  // SCX "gn": the only SCX car with a wing
} // namespace

WingVisibility wingVisibility(int mod, int chassis)
{
    switch (mod) {
    case Mod1969:
    case Mod1969EX:
        return {true, true, true};
    case Mod1971CA:
        return {true, false, chassis != Porsche91710};
    case ModSCX:
        return {true, false, chassis == Chaparral2F};
    default:
        return {false, std::nullopt, std::nullopt};
    }
}

} // namespace tw::catalogue
