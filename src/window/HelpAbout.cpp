/*
 * Answers the two Help commands: one shows the manual from its resource path, the other a message
 * built from the platform's version data.
 */
#include "window/HelpAbout.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "ui/About.h"
#include "ui/FrmHelp.h"
#include "ui/Resources.h"

namespace tw {

void HelpAbout::MnuHelp2_Click()
{
    FrmHelp::showHelp(ManualResourcePath);
}

void HelpAbout::MnuAbout_Click()
{
    const VersionInfo version = m_ctx.platform.version();
    m_ctx.dialogs.message(aboutText(version), MessageIcon::Information, version.title);
}

} // namespace tw
