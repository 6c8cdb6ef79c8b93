// Setups as the program opens them, made from the built default setups without a window: the bytes of a
// default, changed where a test says, opened with the data files of the built program folder.
#pragma once

#include "common/Fixtures.h"

#include "core/document/SetupCommands.h"

#include <QString>
#include <functional>

namespace tw::test {

inline QByteArray defaultSetupBytes(const QString& stem)
{
    return readFile(QStringLiteral(TW_BUILD_PROGRAM_DIR "/%1 Tunewright Default.kvdef").arg(stem));
}

// The default "<stem> Tunewright Default.kvdef" opened as the file title of mod, after change.
inline SetupDocument openedSetup(const QString& stem, int16_t mod, const QString& title,
                                 const std::function<void(SetupImage&)>& change = {})
{
    SetupImage image(defaultSetupBytes(stem));
    if (change)
        change(image);
    const document::DocumentResult opened =
        document::openSetup({QStringLiteral(TW_BUILD_PROGRAM_DIR), QString(), title, image, mod}, SetupDocument());
    if (!std::holds_alternative<SetupDocument>(opened))
        qFatal("%s does not open", qPrintable(title));
    return std::get<SetupDocument>(opened);
}

} // namespace tw::test
