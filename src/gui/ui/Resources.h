// The program's compiled-in resources (icon, manual). The resource file lives in this static library,
// so it must be registered before the first look-up; these functions do that once.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>

namespace tw {

inline const QString ManualResourcePath = QStringLiteral(":/help/manual.txt");
inline const QString IconResourcePath = QStringLiteral(":/icons/tunewright.png");

void ensureResources();
QIcon programIcon();

} // namespace tw
