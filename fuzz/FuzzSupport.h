// Shared pieces of the fuzz drivers: running a parser so that only the errors the program reports may
// leave it, a loud stop for a broken property, and the shipped data tables of every mod.
#pragma once

#include "core/catalogue/DataFiles.h"
#include "core/setup/SetupTables.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace tw::fuzz {

[[noreturn]] inline void fail(const char* what, const char* detail = "")
{
    std::fprintf(stderr, "fuzz finding: %s %s\n", what, detail);
    std::abort();
}

inline void require(bool holds, const char* property)
{
    if (!holds)
        fail("property broken:", property);
}

namespace detail {
template <typename First, typename... Rest, typename Body> bool runReporting(Body& body)
{
    try {
        if constexpr (sizeof...(Rest) == 0) {
            body();
            return true;
        } else {
            return runReporting<Rest...>(body);
        }
    } catch (const First&) {
        return false;
    }
}
} // namespace detail

// Runs body: true when it finished, false when it threw one of the Reported errors. Any other
// exception is a failure the program would not report in its own words, so the run stops on it.
template <typename... Reported, typename Body> bool completes(Body&& body)
{
    try {
        return detail::runReporting<Reported...>(body);
    } catch (const std::exception& e) {
        fail("unexpected exception:", e.what());
    } catch (...) {
        fail("unexpected exception", "(not a std::exception)");
    }
}

// The setup data and gear data of one mod as the built program directory ships them.
struct ModTables
{
    catalogue::SetupData setup;
    GearDataTable gears;
};

constexpr int ModCount = 11;

// Loaded once per process; a missing data file is a broken build, not a finding.
const std::vector<ModTables>& shippedTables();

} // namespace tw::fuzz
