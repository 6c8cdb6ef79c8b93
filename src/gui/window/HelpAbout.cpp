#include "gui/window/HelpAbout.h"

#include "core/platform/Dialogs.h"
#include "core/platform/Platform.h"
#include "gui/ui/About.h"
#include "gui/ui/FrmHelp.h"
#include "gui/ui/Resources.h"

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
