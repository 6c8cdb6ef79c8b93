#include "core/engineer/FuelMemory.h"

#include "core/platform/Paths.h"

#include <QSettings>

namespace tw::engineer {
namespace {

// A car or track name as one settings key: QSettings reads "/" as a group separator and "\" as an escape.
QString keyOf(const QString& car, const QString& track)
{
    QString key = car + QLatin1Char('@') + track;
    key.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return key;
}

} // namespace

FuelMemory FuelMemory::beside(const QString& programDir)
{
    return FuelMemory(paths::join(programDir, FuelMemoryFileName));
}

std::optional<LapFigures> FuelMemory::recall(const QString& car, const QString& track) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(keyOf(car, track));
    bool ok = false;
    const double perLap = ini.value(QStringLiteral("perLapGallons")).toDouble(&ok);
    if (!ok || !(perLap > 0.0))
        return std::nullopt;
    const double lap = ini.value(QStringLiteral("lapSeconds")).toDouble(&ok);
    return LapFigures{perLap, ok && lap > 0.0 ? lap : 0.0};
}

void FuelMemory::remember(const QString& car, const QString& track, const LapFigures& figures)
{
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(keyOf(car, track));
    ini.setValue(QStringLiteral("perLapGallons"), figures.perLapGallons);
    ini.setValue(QStringLiteral("lapSeconds"), figures.lapSeconds);
}

} // namespace tw::engineer
