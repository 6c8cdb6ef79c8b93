// The fuel a lap uses and the lap time, remembered per car and track between runs, in a small ini file
// beside the program's settings file. Values are kept in the file's units (US gallons) and seconds, so
// a change of the display units does not change what was remembered.
#pragma once

#include <QString>
#include <optional>

namespace tw::engineer {

inline const QString FuelMemoryFileName = QStringLiteral("Tunewright Race Engineer.ini");

struct LapFigures
{
    double perLapGallons = 0.0;
    double lapSeconds = 0.0; // 0 when no lap time was given
};

class FuelMemory
{
public:
    explicit FuelMemory(QString iniPath) : m_path(std::move(iniPath)) {}
    // The file beside the program's settings file in programDir.
    static FuelMemory beside(const QString& programDir);

    std::optional<LapFigures> recall(const QString& car, const QString& track) const;
    void remember(const QString& car, const QString& track, const LapFigures& figures);

private:
    QString m_path;
};

} // namespace tw::engineer
