// The Help menu: the help window with the manual, the keyboard shortcuts and the about window.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class HelpAbout
{
public:
    explicit HelpAbout(FormContext& ctx) : m_ctx(ctx) {}

    void MnuHelp2_Click();
    void MnuAbout_Click();
    void MnuShortcuts_Click();

private:
    FormContext& m_ctx;
};

} // namespace tw
