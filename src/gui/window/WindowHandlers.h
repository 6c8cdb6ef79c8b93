// The main window's handler classes, one per area, made together over one FormContext: the value
// display, the step editor, the edit options, the drivetrain selectors, the mod selectors, the charts,
// the directories, the installations, the setup loader, the file commands by job (open, save, the
// Tools commands, the session) and help.
#pragma once

#include "gui/window/ChartView.h"
#include "gui/window/Directories.h"
#include "gui/window/DrivetrainSelectors.h"
#include "gui/window/EditOptions.h"
#include "gui/window/FormContext.h"
#include "gui/window/HelpAbout.h"
#include "gui/window/InstallManager.h"
#include "gui/window/ModSelection.h"
#include "gui/window/OpenCommands.h"
#include "gui/window/SaveCommands.h"
#include "gui/window/SessionCommands.h"
#include "gui/window/SetupLoader.h"
#include "gui/window/StepEditor.h"
#include "gui/window/ToolCommands.h"
#include "gui/window/ValueDisplay.h"

namespace tw {

// Each class is given the collaborators it uses, never the whole FormContext. The undo history and OpenSetup are made
// before the handlers. Members may be handed on before they are made: a class only keeps the reference until its
// handlers run.
struct WindowHandlers
{
    explicit WindowHandlers(FormContext& ctx)
        : display(ctx.state, ctx.controls, charts), steps(ctx.state, display, charts),
          options(ctx.state, ctx.controls, display), drivetrain(ctx.state, ctx.controls, display, charts),
          mods({ctx.state, ctx.controls, ctx.dialogs, display, options, drivetrain, charts, loader, saving}),
          charts(ctx.state, ctx.controls, ctx.dialogs, ctx.platform), directories(ctx.state, ctx.controls),
          installs({ctx.state, ctx.controls, ctx.dialogs, ctx.platform, directories, loader, mods, drivetrain, display,
                    saving, ctx.history}),
          loader(ctx.state, ctx.controls, ctx.dialogs, ctx.platform, display, opening, ctx.openSetup),
          opening({ctx.state, ctx.controls, ctx.dialogs, ctx.platform, directories, display, charts, options, saving,
                   ctx.history, ctx.openSetup}),
          saving(
              {ctx.state, ctx.controls, ctx.dialogs, ctx.platform, directories, display, *ctx.history, *ctx.openSetup}),
          tools({ctx.state, ctx.controls, ctx.dialogs, ctx.platform, display, charts, opening, saving}),
          session({ctx.state, ctx.controls, ctx.dialogs, ctx.platform, installs, saving}),
          help(ctx.controls, ctx.platform)
    {
        ctx.display = &display;
        ctx.options = &options;
        ctx.drivetrain = &drivetrain;
        ctx.charts = &charts;
        ctx.directories = &directories;
        ctx.installs = &installs;
        ctx.saving = &saving;
    }
    WindowHandlers(const WindowHandlers&) = delete;
    WindowHandlers& operator=(const WindowHandlers&) = delete;

    ValueDisplay display;
    StepEditor steps;
    EditOptions options;
    DrivetrainSelectors drivetrain;
    ModSelection mods;
    ChartView charts;
    Directories directories;
    InstallManager installs;
    SetupLoader loader;
    OpenCommands opening;
    SaveCommands saving;
    ToolCommands tools;
    SessionCommands session;
    HelpAbout help;
};

} // namespace tw
