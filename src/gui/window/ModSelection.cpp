/*
 * Keeps the mod, chassis and formula lists in step with the document's indices. FillModSelectors
 * fills them all from one catalogue answer, while the three click handlers take over a single pick
 * and refresh what depends on it. The armed flags decide whether selecting an entry from code also
 * runs the handler, so the order of flag, index and selection matters. A mod pick reloads data and
 * may replace the setup; a chassis or formula pick only changes an index, the gear rows and the
 * charts, plus the wings for some mods.
 */
#include "gui/window/ModSelection.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/ModSelectors.h"
#include "core/catalogue/WingRule.h"
#include "core/platform/ProgramEnd.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/ChartView.h"
#include "gui/window/DrivetrainSelectors.h"
#include "gui/window/EditOptions.h"
#include "gui/window/FormState.h"
#include "gui/window/ModLayout.h"
#include "gui/window/SetupLoader.h"
#include "gui/window/UnsavedChanges.h"
#include "gui/window/ValueDisplay.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tw {

// A saved index or name that does not fit the lists ends the program with the corrupted settings
// message instead of showing a wrong selection.
void ModSelection::FillModSelectors()
{
    FormState& s = m_with.state;
    FormControls& c = m_with.controls;
    s.trace("FillModSelectors");
    try {
        catalogue::ModSelectorState request;
        request.installDir = s.InstallDir;
        request.modIndex = s.Document.ModIndex;
        request.chassisIndex = s.Document.ChassisIndex;
        request.formulaIndex = s.Document.FormulaIndex;
        request.trackIndex = s.TrackIndex;
        // Combo5 must already hold the tracks, as its count is part of the request.
        request.trackCount = c.Combo5->count();
        request.startedWithFile = s.StartedWithFile != 0;
        request.commandLine = s.CommandLine;
        const catalogue::ModSelectorFill fill = catalogue::modSelectorFill(request);

        refillList(c.Combo2, fill.mods);
        // Disarmed so that showing the mod does not run Combo2_Click, which would load the mod's
        // data and possibly its default setup again. It is armed again before the check that may
        // throw.
        s.ModSelectArmed = 0;
        const bool modShown = showText(c.Combo2, fill.modShown);
        s.ChassisCount = fill.chassisCount;
        applyWingRule(m_with.controls, s.Document.ModIndex, s.Document.ChassisIndex);
        s.ModSelectArmed = -1;
        if (!modShown)
            throw catalogue::ModSelectorsError(catalogue::messages::CorruptedSettings, MessageIcon::Critical);

        refillList(c.Combo3, fill.chassis);
        s.ChassisSelectArmed = -1;
        // The index is stored before the entry is selected, because Combo3_Click is armed by now
        // and may run within selectEntry.
        s.Document.ChassisIndex = fill.chassisIndex;
        selectEntry(c.Combo3, fill.chassisSelection);

        refillList(c.Combo6, fill.formulas);
        s.Document.FormulaIndex = fill.formulaIndex;
        selectEntry(c.Combo6, s.Document.FormulaIndex);

        // When the answer names both a player and a track, both lists must contain them; otherwise
        // only a track row is selected.
        if (fill.playerShown && fill.trackShown) {
            if (!showDirectoryName(c.Combo4, *fill.playerShown) || !showDirectoryName(c.Combo5, *fill.trackShown))
                throw catalogue::ModSelectorsError(catalogue::messages::CorruptedSettings, MessageIcon::Critical);
            return;
        }
        selectEntry(c.Combo5, fill.trackSelection);
    } catch (const ProgramEnd&) {
        // A handler nested in one of the selections may already have ended the program. Passing
        // this on keeps the catch below from adding its message.
        throw;
    } catch (const std::exception&) {
        endProgram(m_with.dialogs, {catalogue::messages::CorruptedSettings, MessageIcon::Critical});
    }
}

void ModSelection::Combo2_Click()
{
    FormState& s = m_with.state;
    FormControls& c = m_with.controls;
    s.trace("Combo2_Click");
    if (s.ModSelectArmed == 0)
        return;
    // ModIndex still holds the previous mod at this point, so findText gives the row that was
    // shown before the pick.
    if (!pickMayReplaceSetup(m_with.saving, c.Combo2, c.Combo2->findText(catalogue::modName(s.Document.ModIndex))))
        return;
    // A text that names no mod leaves the mod and its layout as they are, and the lists are filled
    // for the current one.
    if (const std::optional<int16_t> mod = catalogue::modIndexOf(c.Combo2->currentText())) {
        s.Document.ModIndex = *mod;
        applyModLayout(m_with.state, m_with.controls, s.Document.ModIndex);
    }

    refillList(c.Combo3, catalogue::chassisNames(s.Document.ModIndex).mid(0, s.ChassisCount));
    // The chassis is kept when the new mod has it. With a count of 3, index 2 stays and index 4
    // becomes 0.
    if (s.Document.ChassisIndex > s.ChassisCount - 1)
        s.Document.ChassisIndex = 0;
    selectEntry(c.Combo3, s.Document.ChassisIndex);

    refillList(c.Combo6, catalogue::formulas(s.Document.ModIndex));
    if (s.Document.FormulaIndex > catalogue::FormulaCount - 1)
        s.Document.FormulaIndex = 0;
    selectEntry(c.Combo6, s.Document.FormulaIndex);

    m_with.loader.LoadModData();
    // With a setup file given at start, the loaded setup stays and is only shown under the chosen
    // mod; otherwise the mod's default setup takes its place.
    if (!s.StartedWithFile)
        m_with.loader.LoadStartingSetup();
    m_with.display.ShowSetupFileName();
    // Decoding comes before the drivetrain lists and the values, which would otherwise show the
    // previous setup's numbers.
    m_with.loader.DecodeSetup();
    m_with.drivetrain.FillDrivetrainSelectors();
    m_with.display.RefreshAllValues();
    m_with.options.ShowSymmetryFromImage();
    // The mod's default setup, as its file has it: nothing to save yet (undo brings the other back).
    if (!s.StartedWithFile) {
        s.Document.markUnchanged();
        // A default setup has no file behind it, so the stamp of the earlier file must not remain.
        s.DocumentFile.reset();
    }
}

void ModSelection::Combo3_Click()
{
    FormState& s = m_with.state;
    s.trace("Combo3_Click");
    if (s.ChassisSelectArmed == 0)
        return;
    // ChassisIndex is still the previous pick here and serves as the row that was shown before.
    if (!pickMayReplaceSetup(m_with.saving, m_with.controls.Combo3, s.Document.ChassisIndex))
        return;
    s.Document.ChassisIndex = static_cast<int16_t>(m_with.controls.Combo3->currentIndex());
    m_with.display.ShowGearRows();
    // For the other mods the rule is applied only when the mod is set. A further mod whose wings
    // differ by chassis has to be added to this condition.
    if (s.Document.ModIndex == catalogue::Mod1971CA || s.Document.ModIndex == catalogue::ModSCX)
        applyWingRule(m_with.controls, s.Document.ModIndex, s.Document.ChassisIndex);
    m_with.charts.DrawTorqueChart(s.Document.ModIndex, s.Document.ChassisIndex);
    m_with.charts.DrawSpeedBandsChart(s.Document.ModIndex, s.Document.ChassisIndex);
}

void ModSelection::Combo6_Click()
{
    FormState& s = m_with.state;
    s.trace("Combo6_Click");
    if (s.FormulaSelectArmed != -1)
        return;
    if (!pickMayReplaceSetup(m_with.saving, m_with.controls.Combo6, s.Document.FormulaIndex))
        return;
    // Stored before the gear rows and charts are drawn, so that they find the new formula in the
    // document.
    s.Document.FormulaIndex = static_cast<int16_t>(m_with.controls.Combo6->currentIndex());
    m_with.display.ShowGearRows();
    m_with.charts.DrawTorqueChart(s.Document.ModIndex, s.Document.ChassisIndex);
    m_with.charts.DrawSpeedBandsChart(s.Document.ModIndex, s.Document.ChassisIndex);
}

} // namespace tw
