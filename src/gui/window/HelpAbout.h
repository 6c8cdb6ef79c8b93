// The Help menu: the help window with the manual, and the about message.
#pragma once

#include "gui/window/FormContext.h"

namespace tw {

class HelpAbout
{
public:
    explicit HelpAbout(FormContext& ctx) : m_ctx(ctx) {}

    void MnuHelp2_Click();
    void MnuAbout_Click();

private:
    FormContext& m_ctx;
};

} // namespace tw
