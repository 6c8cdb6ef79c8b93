// Which wing controls the current car offers. The window applies the result to the Wings group and to
// the caption, value label and step buttons of each wing.
#pragma once

#include <optional>

namespace tw::catalogue {

struct WingVisibility
{
    bool groupShown = false; // shown and enabled together, or hidden and disabled together
    // Whether each wing's controls are shown; nothing when the rule leaves them as they are (the group
    // is hidden then, and the controls inside it keep their own state).
    std::optional<bool> frontShown;
    std::optional<bool> rearShown;
};

WingVisibility wingVisibility(int mod, int chassis);

} // namespace tw::catalogue
