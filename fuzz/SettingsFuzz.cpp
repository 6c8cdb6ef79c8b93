// Arbitrary program settings files. Reading may only fail with SettingsError and the not-valid message;
// a file that reads and can be written back must read back to the same settings.
#include "FuzzSupport.h"

#include "core/settings/ProgramSettings.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using namespace tw::settings;

bool isNotValid(const SettingsError& e)
{
    return e.message().text == notValidMessage().text && e.message().icon == notValidMessage().icon;
}

// Reads as start-up does; nothing when the file is not valid.
std::optional<ProgramSettings> read(const QByteArray& bytes)
{
    std::optional<ProgramSettings> settings;
    tw::fuzz::completes<SettingsError>([&] {
        try {
            settings = parseProgramSettings(bytes);
        } catch (const SettingsError& e) {
            tw::fuzz::require(isNotValid(e), "a settings file that does not read gives the not-valid message");
            throw;
        }
    });
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<ProgramSettings> settings = read(bytes);
    if (!settings)
        return 0;
    tw::fuzz::completes<SettingsError>([&] { selectedInstallPosition(*settings); });

    QBuffer written;
    if (!settingsWritten(written, *settings))
        return 0; // a value holding a quote cannot be written; the writer refuses it
    const std::optional<ProgramSettings> again = read(written.data());
    tw::fuzz::require(again.has_value(), "written settings read back");
    tw::fuzz::require(*again == *settings, "written settings read back to the same values");
    return 0;
}
