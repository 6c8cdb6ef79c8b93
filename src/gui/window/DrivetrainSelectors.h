// The four differential lists (Combo1 0..3): filling them from the mod's limits, showing the decoded
// values in them, and applying a selection.
#pragma once

#include "core/setup/SetupCodec.h"
#include "gui/window/FormContext.h"

namespace tw {

class DrivetrainSelectors
{
public:
    explicit DrivetrainSelectors(FormContext& ctx) : m_ctx(ctx) {}

    // Refills the lists and selects the entries of slots 48..51. A value whose position falls outside
    // its list (other than -1) raises an error to the caller.
    void FillDrivetrainSelectors();
    void Combo1_Click(int index);

private:
    FormContext& m_ctx;
};

} // namespace tw
