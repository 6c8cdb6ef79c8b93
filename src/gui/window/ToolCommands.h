// The Tools menu's commands on the setup itself: Import Chassis and Import Drivetrain (half of another
// setup file taken into this one) and Reverse Chassis Settings. Each is one undo step.
#pragma once

namespace tw {

class ChartView;
class Dialogs;
class OpenCommands;
class Platform;
class SaveCommands;
class ValueDisplay;
struct FormControls;
struct FormState;

class ToolCommands
{
public:
    struct Collaborators
    {
        FormState& state;
        FormControls& controls;
        Dialogs& dialogs;
        Platform& platform;
        ValueDisplay& display;
        ChartView& charts;
        OpenCommands& opening;
        SaveCommands& saving;
    };
    explicit ToolCommands(Collaborators with) : m_with(with) {}

    void MnuImportChassis_Click();
    void MnuImportDrivetrain_Click();
    void MnuReverse_Click();

private:
    void importSetupHalf(bool chassis);

    Collaborators m_with;
};

} // namespace tw
