// The Help menu: the help window with the manual, and the about message.
#pragma once

#include "ui/FormContext.h"

#include <QPointer>

namespace tw {

class FrmHelp;

class HelpAbout
{
public:
    explicit HelpAbout(FormContext& ctx) : m_ctx(ctx) {}

    void MnuHelp2_Click();
    void MnuAbout_Click();

private:
    FormContext& m_ctx;
    QPointer<FrmHelp> m_help;
};

} // namespace tw
