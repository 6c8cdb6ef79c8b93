// The Tools menu's commands on the setup itself: Import Chassis and Import Drivetrain (half of another
// setup file taken into this one) and Reverse Chassis Settings. Each is one undo step.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class ToolCommands
{
public:
    explicit ToolCommands(FormContext& ctx) : m_ctx(ctx) {}

    void MnuImportChassis_Click();
    void MnuImportDrivetrain_Click();
    void MnuReverse_Click();

private:
    void importSetupHalf(bool chassis);

    FormContext& m_ctx;
};

} // namespace tw
