// The Mod, Chassis and Formula selectors (Combo2, Combo3, Combo6): filling them and the three selection
// handlers; the layout each mod gives the window is gui/window/ModLayout.
#pragma once

#include <cstdint>

namespace tw {

class ChartView;
class Dialogs;
class DrivetrainSelectors;
class EditOptions;
class SaveCommands;
class SetupLoader;
class ValueDisplay;
struct FormControls;
struct FormState;

class ModSelection
{
public:
    struct Collaborators
    {
        FormState& state;
        FormControls& controls;
        Dialogs& dialogs;
        ValueDisplay& display;
        EditOptions& options;
        DrivetrainSelectors& drivetrain;
        ChartView& charts;
        SetupLoader& loader;
        SaveCommands& saving;
    };
    explicit ModSelection(Collaborators with) : m_with(with) {}

    void FillModSelectors();
    void Combo2_Click(); // mod
    void Combo3_Click(); // chassis
    void Combo6_Click(); // formula

private:
    Collaborators m_with;
};

} // namespace tw
