// What the handler classes of the main window share: the state and controls, the two seams, and the
// handler classes another one calls (a handler that changes a selection runs that control's
// handler at once, nested, exactly as a user's pick would). StartupForm makes one and fills it in.
#pragma once

namespace tw {

struct FormState;
struct FormControls;
class Dialogs;
class Platform;

class ValueDisplay;
class EditOptions;
class DrivetrainSelectors;
class ChartView;
class Directories;
class InstallManager;
class SaveCommands;
class DocumentHistory;
class OpenSetup;

struct FormContext
{
    FormState& state;
    FormControls& controls;
    Dialogs& dialogs;
    Platform& platform;

    ValueDisplay* display = nullptr;
    EditOptions* options = nullptr;
    DrivetrainSelectors* drivetrain = nullptr;
    ChartView* charts = nullptr;
    Directories* directories = nullptr;
    InstallManager* installs = nullptr;
    SaveCommands* saving = nullptr;
    DocumentHistory* history = nullptr; // none in tests that build handlers without a window
    OpenSetup* openSetup = nullptr;     // likewise
};

} // namespace tw
