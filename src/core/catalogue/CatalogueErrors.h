// Failures of the reference data and of the start-up steps that rest on it. Each carries the exact text
// and icon of the message the window shows before it ends the program.
#pragma once

#include "core/platform/Files.h"
#include "core/platform/UserMessage.h"

#include <QString>
#include <stdexcept>

namespace tw::catalogue {

class ProgramMessageError : public std::runtime_error
{
public:
    explicit ProgramMessageError(UserMessage message)
        : std::runtime_error(message.text.toStdString()), m_message(std::move(message))
    {
    }
    ProgramMessageError(const QString& text, MessageIcon icon) : ProgramMessageError(UserMessage{text, icon}) {}
    const UserMessage& message() const { return m_message; }

private:
    UserMessage m_message;
};

// A data file beside the program that is missing or too damaged to use.
class DataFileError : public ProgramMessageError
{
    using ProgramMessageError::ProgramMessageError;
};

// The setup to start with cannot be loaded.
class StartingSetupError : public ProgramMessageError
{
    using ProgramMessageError::ProgramMessageError;
};

// The saved or command-line choices do not fit what the mod selectors can show.
class ModSelectorsError : public ProgramMessageError
{
    using ProgramMessageError::ProgramMessageError;
};

namespace messages {
inline const QString MissingSetupData =
    QStringLiteral("You are missing the program's saved setup data file.  Please reinstall Tunewright.");
inline const QString MissingGearData =
    QStringLiteral("You are missing the program's saved gearset data file.  Please reinstall Tunewright.");
inline const QString MissingLauncherFile =
    QStringLiteral("You are missing the selected setup file.  Tunewright will now shut down.");
inline const QString UnknownInstallation = QStringLiteral(
    "Tunewright does not have this installation.  Please add this installation to Tunewright and try again.");
inline QString launcherPathNotUtf8(const QString& path)
{
    return QStringLiteral("%1: %2.  Tunewright starts with the default setup.")
        .arg(path, files::readFaultText(files::ReadFault::NameNotUtf8));
}
inline QString launcherPathNotInTrack(const QString& path)
{
    return QStringLiteral("%1 does not lie in a track folder (Players, a player, Setups, a track, then the file).  "
                          "Tunewright starts with the default setup.")
        .arg(path);
}
inline const QString CorruptedSettings = QStringLiteral("Your saved Tunewright Program Settings.ini file is probably "
                                                        "corrupted.  Please delete the file and restart Tunewright.");
inline const QString MissingDefaultSetup = QStringLiteral(
    "You are missing the program's saved default setup file for this mod year.  Please reinstall Tunewright.");
inline QString damagedSetupData(const QString& path)
{
    return QStringLiteral("The program's saved setup data file %1 is damaged.  Please reinstall Tunewright.").arg(path);
}
inline QString damagedGearData(const QString& path)
{
    return QStringLiteral("The program's saved gearset data file %1 is damaged.  Please reinstall Tunewright.")
        .arg(path);
}
// The default may be sound and the data files it is shown with damaged: the remedy is the same.
inline QString damagedDefaultSetup(const QString& path)
{
    return QStringLiteral("The program's saved default setup file %1 is damaged or does not fit this mod year's "
                          "data files.  Please reinstall Tunewright.")
        .arg(path);
}
} // namespace messages

} // namespace tw::catalogue
