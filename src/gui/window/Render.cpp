/*
 * Puts the document in the shared state onto the window's controls and title. render applies the
 * mod's layout first, then sets the lists, the box, the values and the charts, and finishes with
 * the title. Lists and the box are changed under a QSignalBlocker, so showing a document does not
 * look like the user choosing something.
 */
#include "gui/window/Render.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/editing/DrivetrainLists.h"
#include "core/platform/Platform.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/ui/MainMenu.h"
#include "gui/window/ChartView.h"
#include "gui/window/FormState.h"
#include "gui/window/ModLayout.h"
#include "gui/window/ValueDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QSignalBlocker>

namespace tw {

namespace {

void showList(QComboBox* combo, const QStringList& entries, int current)
{
    // Blocked before the refill, because replacing the entries can change the current index as
    // well.
    const QSignalBlocker block(combo);
    refillList(combo, entries);
    // With 3 entries, a current of 3 or more becomes -1, which leaves the list without a choice.
    combo->setCurrentIndex(current < combo->count() ? current : -1);
}

} // namespace

void showWindowTitle(FormState& state, FormControls& controls, Platform& platform)
{
    QMainWindow* window = controls.window;
    if (!window)
        return;
    const VersionInfo version = platform.version();
    // A second copy started by New says so, even with the same file open.
    const int copy = platform.copyNumber();
    // Version 1.2.3 in copy 2 gives "Tunewright v1.2.3 (2) - name[*]". Qt shows the [*] as an
    // asterisk only while the window is marked modified, so setWindowModified needs it in the
    // title.
    window->setWindowTitle(QStringLiteral("Tunewright v%1.%2.%3%4 - %5[*]")
                               .arg(version.major)
                               .arg(version.minor)
                               .arg(version.revision)
                               .arg(copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString())
                               .arg(state.Document.SetupFileName));
    window->setWindowModified(state.Document.isModified());
}

void showWindowTitle(FormContext& ctx)
{
    showWindowTitle(ctx.state, ctx.controls, ctx.platform);
}

void render(const RenderTarget& target)
{
    FormState& s = target.state;
    FormControls& c = target.controls;
    const SetupDocument& d = s.Document;

    applyModLayout(s, c, d.ModIndex);
    {
        // The Mod list holds the installed mods, which belong to the installation, not to the document.
        const QSignalBlocker block(c.Combo2);
        // findText gives -1 for a mod that is not in the list, and the box then shows no choice.
        c.Combo2->setCurrentIndex(c.Combo2->findText(catalogue::modName(d.ModIndex)));
    }
    // Only the first ChassisCount names are offered: with a count of 4, a ChassisIndex of 4
    // selects nothing.
    showList(c.Combo3, catalogue::chassisNames(d.ModIndex).mid(0, s.ChassisCount), d.ChassisIndex);
    showList(c.Combo6, catalogue::formulas(d.ModIndex), d.FormulaIndex);
    // Combo1, drivetrainList and Drivetrain.position share this index, so their orders must agree.
    for (int index = 0; index < static_cast<int>(c.Combo1.size()); ++index)
        showList(c.Combo1[static_cast<size_t>(index)],
                 editing::drivetrainItems(d.SetupData, d.GearData, editing::drivetrainList(index)),
                 d.Drivetrain.position[static_cast<size_t>(index)]);
    {
        const QSignalBlocker block(c.AsymmetricCheck);
        c.AsymmetricCheck->setChecked(d.AsymmetricChecked);
    }
    showFormatChoice(c, d.ShortFormat);

    target.display.RefreshAllValues();
    target.display.ShowSetupFileName();
    target.charts.DrawTorqueChart(d.ModIndex, d.ChassisIndex);
    target.charts.DrawSpeedBandsChart(d.ModIndex, d.ChassisIndex);
    showWindowTitle(s, c, target.platform);
}

void render(FormContext& ctx)
{
    // Both display and charts are dereferenced, so they must be set in the context before this
    // call.
    render({ctx.state, ctx.controls, ctx.platform, *ctx.display, *ctx.charts});
}

} // namespace tw
