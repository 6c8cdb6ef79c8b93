// The setup files as a desktop file type: the extension of every chassis and formula of every mod, and
// the shared-mime-info description that lets a file manager know them (by extension, letter case as
// written, and by the signature at their start) and open them in Tunewright. The build writes it with
// data/tools/mkmimetype; the install puts it under share/mime/packages.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tw::catalogue {

inline const QString SetupMimeType = QStringLiteral("application/x-tunewright-setup");

// Every setup file extension of every mod, without the dot, sorted, each once.
QStringList allSetupExtensions();

// The shared-mime-info XML of the setup file type.
QByteArray setupMimeInfo();

} // namespace tw::catalogue
