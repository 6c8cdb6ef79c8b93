// A whole main window on a known disk, for in-process tests that click as a user would: a temporary
// program directory with the built data files, a temporary installation, a settings file naming it,
// scripted dialogs and a fake platform. Header-only so that only tests that start a window link it.
#pragma once

#include "FakePlatform.h"
#include "Fixtures.h"
#include "ScriptedDialogs.h"

#include "core/settings/ProgramSettings.h"
#include "gui/tools/ToolWindows.h"
#include "gui/window/StartupForm.h"

#include <QBuffer>
#include <memory>

namespace tw::test {

struct SavedChoices
{
    int16_t mod = 0;
    int16_t chassis = 0;
    int16_t formula = 0;
    int16_t player = 0;
    int16_t track = 0;
    int16_t units = 0;
    bool longFormat = true;
};

class FormHarness
{
public:
    TempProgramDir program;
    TempInstallation installation;
    ScriptedDialogs dialogs;
    FakePlatform platform;
    std::unique_ptr<StartupForm> form;

    explicit FormHarness(ScriptedDialogs::OnFailure onFailure = ScriptedDialogs::OnFailure::FailTest)
        : dialogs(onFailure)
    {
        platform.programDir = program.path();
    }

    // Writes the settings file beside the program, naming the temporary installation.
    void saveChoices(const SavedChoices& choices)
    {
        settings::ProgramSettings settings;
        settings.selectedInstall = installation.path();
        settings.PlayerIndex = choices.player;
        settings.ModIndex = choices.mod;
        settings.longFormat = choices.longFormat;
        settings.ChassisIndex = choices.chassis;
        settings.FormulaIndex = choices.formula;
        settings.TrackIndex = choices.track;
        settings.UnitsIndex = choices.units;
        settings.installs = {installation.path()};
        settings::saveProgramSettingsFile(program.path(), settings);
    }

    // Makes the window and runs its start-up; ProgramEnd passes through to the test.
    StartupForm& start(const QString& commandLine = QString())
    {
        platform.commandLineText = commandLine;
        form = std::make_unique<StartupForm>(dialogs, platform);
        installToolWindows(form->openSetup(), form->controls(), platform.historyDatabasePath());
        form->state().Locale = QLocale(QLocale::English, QLocale::UnitedStates);
        form->Form_Load();
        return *form;
    }

    FormState& state() { return form->state(); }
    FormControls& controls() { return form->controls(); }
};

} // namespace tw::test
