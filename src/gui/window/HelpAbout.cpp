#include "gui/window/HelpAbout.h"

#include "core/platform/Dialogs.h"
#include "core/platform/Platform.h"
#include "gui/ui/About.h"
#include "gui/ui/FrmHelp.h"
#include "gui/ui/Resources.h"

#include <QDir>

namespace tw {

void HelpAbout::MnuHelp2_Click()
{
    FrmHelp::showHelp(ManualResourcePath);
}

void HelpAbout::MnuAbout_Click()
{
    const VersionInfo version = m_ctx.platform.version();
    const QString history = m_ctx.platform.historyDatabasePath();
    const QString text = history.isEmpty() ? aboutText(version)
                                           : aboutText(version) + QStringLiteral("\n\nSetup history: ") +
                                                 QDir::toNativeSeparators(history);
    m_ctx.dialogs.message(text, MessageIcon::Information, version.title);
}

} // namespace tw
