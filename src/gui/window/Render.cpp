#include "gui/window/Render.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/editing/DrivetrainLists.h"
#include "core/platform/Platform.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/MainMenu.h"
#include "gui/window/ChartView.h"
#include "gui/window/FormState.h"
#include "gui/window/ModSelection.h"
#include "gui/window/ValueDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QSignalBlocker>

namespace tw {

namespace {

void showList(QComboBox* combo, const QStringList& entries, int current)
{
    const QSignalBlocker block(combo);
    refillList(combo, entries);
    combo->setCurrentIndex(current < combo->count() ? current : -1);
}

} // namespace

void showWindowTitle(FormContext& ctx)
{
    QMainWindow* window = ctx.controls.window;
    if (!window)
        return;
    const VersionInfo version = ctx.platform.version();
    // A second copy started by New says so, even with the same file open.
    const int copy = ctx.platform.copyNumber();
    window->setWindowTitle(QStringLiteral("Tunewright v%1.%2.%3%4 - %5[*]")
                               .arg(version.major)
                               .arg(version.minor)
                               .arg(version.revision)
                               .arg(copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString())
                               .arg(ctx.state.Document.SetupFileName));
    window->setWindowModified(ctx.state.Document.isModified());
}

void render(FormContext& ctx)
{
    FormState& s = ctx.state;
    FormControls& c = ctx.controls;
    const SetupDocument& d = s.Document;

    ctx.mods->ApplyModLayout(d.ModIndex);
    {
        // The Mod list holds the installed mods, which belong to the installation, not to the document.
        const QSignalBlocker block(c.Combo2);
        c.Combo2->setCurrentIndex(c.Combo2->findText(catalogue::modName(d.ModIndex)));
    }
    showList(c.Combo3, catalogue::chassisNames(d.ModIndex).mid(0, s.ChassisCount), d.ChassisIndex);
    showList(c.Combo6, catalogue::formulas(d.ModIndex), d.FormulaIndex);
    for (int index = 0; index < static_cast<int>(c.Combo1.size()); ++index)
        showList(c.Combo1[static_cast<size_t>(index)],
                 editor::drivetrainItems(d.SetupData, d.GearData, editor::drivetrainList(index)),
                 d.Drivetrain.position[static_cast<size_t>(index)]);
    {
        const QSignalBlocker block(c.AsymmetricCheck);
        c.AsymmetricCheck->setChecked(d.AsymmetricChecked);
    }
    showFormatChoice(c, d.ShortFormat);

    ctx.display->RefreshAllValues();
    ctx.display->ShowSetupFileName();
    ctx.charts->DrawTorqueChart(d.ModIndex, d.ChassisIndex);
    ctx.charts->DrawSpeedBandsChart(d.ModIndex, d.ChassisIndex);
    showWindowTitle(ctx);
}

} // namespace tw
