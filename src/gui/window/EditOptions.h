// The four edit-option check boxes, and showing a loaded file's symmetry byte in Asymmetric Adjust.
#pragma once

namespace tw {

class ValueDisplay;
struct FormControls;
struct FormState;

class EditOptions
{
public:
    EditOptions(FormState& state, FormControls& controls, ValueDisplay& display)
        : m_state(state), m_controls(controls), m_display(display)
    {
    }

    void AsymmetricCheck_Click();
    void FineCheck_Click();
    void RollBarConstTotal_Click();
    void SpringStiffnessProportional_Click();
    // Sets Asymmetric Adjust from byte 260 of the loaded image (0 = sides may differ).
    void ShowSymmetryFromImage();

private:
    FormState& m_state;
    FormControls& m_controls;
    ValueDisplay& m_display;
};

} // namespace tw
