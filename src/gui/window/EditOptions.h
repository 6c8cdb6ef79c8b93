// The four edit-option check boxes, and showing a loaded file's symmetry byte in Asymmetric Adjust.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class EditOptions
{
public:
    explicit EditOptions(FormContext& ctx) : m_ctx(ctx) {}

    void AsymmetricCheck_Click();
    void FineCheck_Click();
    void RollBarConstTotal_Click();
    void SpringStiffnessProportional_Click();
    // Sets Asymmetric Adjust from byte 260 of the loaded image (0 = sides may differ).
    void ShowSymmetryFromImage();

private:
    FormContext& m_ctx;
};

} // namespace tw
