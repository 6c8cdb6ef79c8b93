/*
 * Shows or hides the wing controls by the catalogue's rule for a mod and chassis, and sets the
 * chassis count that ModSelection uses to cut its chassis list.
 */
#include "gui/window/ModLayout.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/catalogue/WingRule.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tw {

namespace {

// Positions in Label3, which is numbered apart from the setup slots that index Label1, CmdDec and
// CmdInc.
constexpr int FrontWingCaption = 21;
constexpr int RearWingCaption = 22;

void showWing(FormControls& c, int slot, int caption, bool shown)
{
    const auto i = static_cast<size_t>(slot);
    QWidget* const controls[] = {c.Label3[static_cast<size_t>(caption)], c.Label1[i], c.CmdDec[i], c.CmdInc[i]};
    for (QWidget* control : controls)
        control->setVisible(shown);
}

} // namespace

void applyWingRule(FormControls& c, int16_t modIndex, int16_t chassisIndex)
{
    const catalogue::WingVisibility wings = catalogue::wingVisibility(modIndex, chassisIndex);
    c.Wings->setEnabled(wings.groupShown);
    c.Wings->setVisible(wings.groupShown);
    // An empty value differs from false: false hides this wing's controls, while empty leaves them
    // as they are.
    if (wings.frontShown)
        showWing(c, setupslots::FrontWingSlot, FrontWingCaption, *wings.frontShown);
    if (wings.rearShown)
        showWing(c, setupslots::RearWingSlot, RearWingCaption, *wings.rearShown);
}

void applyModLayout(FormState& s, FormControls& c, int16_t modIndex)
{
    // Combo2_Click reads this count right after the call, so it has to be set for the new mod
    // first.
    s.ChassisCount = catalogue::chassisCount(modIndex);
    applyWingRule(c, modIndex, s.Document.ChassisIndex);
    c.AsymmetricCheck->setVisible(true);
    c.MnuReverse->setEnabled(true);
    c.Combo6->setVisible(true);
}

} // namespace tw
