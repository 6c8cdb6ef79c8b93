// The one-line about message: "v" major.minor.revision " by " company.
#pragma once

#include "core/platform/Platform.h"

#include <QString>

namespace tw {

QString aboutText(const VersionInfo& version);

} // namespace tw
