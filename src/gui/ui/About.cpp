/*
 * Formats version numbers and company, for example "v1.2.3 by Name".
 */
#include "gui/ui/About.h"

namespace tw {

QString aboutText(const VersionInfo& version)
{
    return QString("v%1.%2.%3 by %4").arg(version.major).arg(version.minor).arg(version.revision).arg(version.company);
}

} // namespace tw
