#include "gui/window/EditOptions.h"

#include "core/editing/LinkedOptions.h"
#include "core/setup/SetupCodec.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/FormControls.h"
#include "gui/window/FormState.h"
#include "gui/window/ValueDisplay.h"

#include <QCheckBox>

namespace tw {

namespace {

void storeFlags(FormState& s, const editing::EditFlags& flags)
{
    s.Document.AsymmetricChecked = flags.AsymmetricAdjust != 0;
    s.FineAdjust = flags.FineAdjust;
    s.ConstantRollBars = flags.ConstantRollBars;
    s.ProportionalSprings = flags.ProportionalSprings;
    s.FineDisplayIndex = editing::fineDisplayIndex(flags);
}

// Only a fully checked box counts; a greyed one reads as unchecked.
bool isChecked(const QCheckBox* box)
{
    return box->checkState() == Qt::Checked;
}

QCheckBox* boxOf(FormControls& c, editing::EditOption option)
{
    switch (option) {
    case editing::EditOption::AsymmetricAdjust:
        return c.AsymmetricCheck;
    case editing::EditOption::FineAdjust:
        return c.FineCheck;
    case editing::EditOption::ConstantRollBars:
        return c.RollBarConstTotal;
    case editing::EditOption::ProportionalSprings:
        return c.SpringStiffnessProportional;
    }
    return nullptr;
}

// One box's handler: the flag follows the box; a checked exclusive box unchecks the other one through
// that box's own handler, and the flags are stored once more afterwards so that the outcome does not
// depend on which handler finished last.
void applyBox(FormState& s, FormControls& controls, editing::EditOption option)
{
    const bool checked = isChecked(boxOf(controls, option));
    storeFlags(s, editing::setEditOption(editFlags(s), option, checked));
    if (!checked)
        return;
    if (const std::optional<editing::EditOption> other = editing::excludedOption(option)) {
        setCheck(boxOf(controls, *other), false);
        storeFlags(s, editing::setEditOption(editFlags(s), option, true));
    }
}

} // namespace

void EditOptions::AsymmetricCheck_Click()
{
    m_state.trace("AsymmetricCheck_Click");
    applyBox(m_state, m_controls, editing::EditOption::AsymmetricAdjust);
}

void EditOptions::FineCheck_Click()
{
    m_state.trace("FineCheck_Click");
    applyBox(m_state, m_controls, editing::EditOption::FineAdjust);
    m_display.RefreshAllValues();
}

void EditOptions::RollBarConstTotal_Click()
{
    m_state.trace("RollBarConstTotal_Click");
    applyBox(m_state, m_controls, editing::EditOption::ConstantRollBars);
}

void EditOptions::SpringStiffnessProportional_Click()
{
    m_state.trace("SpringStiffnessProportional_Click");
    applyBox(m_state, m_controls, editing::EditOption::ProportionalSprings);
}

void EditOptions::ShowSymmetryFromImage()
{
    FormState& s = m_state;
    s.Document.AsymmetricChecked = sidesMayDiffer(s.Document.Image);
    setCheck(m_controls.AsymmetricCheck, s.Document.AsymmetricChecked);
}

} // namespace tw
