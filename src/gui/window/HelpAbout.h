// The Help menu: the help window with the manual, the keyboard shortcuts and the about window.
#pragma once

namespace tw {

class Platform;
struct FormControls;

class HelpAbout
{
public:
    HelpAbout(FormControls& controls, Platform& platform) : m_controls(controls), m_platform(platform) {}

    void MnuHelp2_Click();
    void MnuAbout_Click();
    void MnuShortcuts_Click();

private:
    FormControls& m_controls;
    Platform& m_platform;
};

} // namespace tw
