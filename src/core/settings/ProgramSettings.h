// The program settings file beside the executable: the known installations, the selected one and the
// user's last choices. Start-up reads it (or runs the first run when it is missing), checks it, and
// hands the values to the window; a normal exit writes it back. Every failure here is a SettingsError
// that carries the exact message and icon the window shows before the program ends.
#pragma once

#include "core/platform/Dialogs.h"
#include "core/platform/UserMessage.h"
#include "core/settings/SettingsMessages.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>

namespace tw::settings {

struct ProgramSettings
{
    QString selectedInstall; // the installation selector's text; becomes InstallDir
    int16_t PlayerIndex = 0;
    int16_t ModIndex = 0;
    bool longFormat = false; // the file stores 0 for short; any other value reads as long
    int16_t ChassisIndex = 0;
    int16_t FormulaIndex = 0;
    int16_t TrackIndex = 0;
    int16_t UnitsIndex = 0;
    QStringList installs; // the installation selector's entries in list order (duplicates kept)

    bool operator==(const ProgramSettings&) const = default;
};

// A failure that ends the program after its message; nothing is written.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(UserMessage message);
    const UserMessage& message() const { return m_message; }

private:
    UserMessage m_message;
};

// Tolerant reading: values separated by line ends (CR LF, LF or CR) or commas, blanks around a value
// skipped, a value starting with '"' runs to the next '"'. Empty installation values are dropped.
// Throws SettingsError(notValidMessage()) for a missing value or a bad integer.
ProgramSettings parseProgramSettings(const QByteArray& bytes);

// Position of the selected installation among the entries (the first equal one, exact comparison);
// throws SettingsError(notValidMessage()) when it is not listed, as a pick-only selector cannot show it.
int selectedInstallPosition(const ProgramSettings& settings);
// Throws SettingsError(badInstallMessage()) when installDir has no Players directory.
void checkInstallHasPlayers(const QString& installDir);
// Both checks in start-up order; returns the position to select in the installation selector.
int validateProgramSettings(const ProgramSettings& settings);

// One value per line, CR LF after each, texts quoted. False when the device refused a write or a flush.
bool settingsWritten(QIODevice& device, const ProgramSettings& settings);
// Writes the file beside the program in one step: on any failure the old file stays as it was.
bool saveProgramSettingsFile(const QString& programDir, const ProgramSettings& settings);

} // namespace tw::settings
