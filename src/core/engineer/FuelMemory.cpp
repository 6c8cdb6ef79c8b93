#include "core/engineer/FuelMemory.h"

#include "core/history/HistoryDatabase.h"
#include "core/platform/Paths.h"

#include <QLocale>
#include <QSettings>

namespace tw::engineer {
namespace {

const QString PerLapKey = QStringLiteral("perLapGallons");
const QString LapKey = QStringLiteral("lapSeconds");

// A car or track name as one settings key: QSettings reads "/" as a group separator and "\" as an escape.
QString iniGroupOf(const QString& car, const QString& track)
{
    QString key = car + QLatin1Char('@') + track;
    key.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return key;
}

// The history's scope of a car at a track: "1967 lo1/Monza".
QString scopeOf(const QString& car, const QString& track)
{
    return car + QLatin1Char('/') + track;
}

// Figures as read back: a fuel use that is no positive number means none was kept.
std::optional<LapFigures> figuresOf(const QVariant& perLapValue, const QVariant& lapValue)
{
    bool ok = false;
    const double perLap = perLapValue.toDouble(&ok);
    if (!ok || !(perLap > 0.0))
        return std::nullopt;
    const double lap = lapValue.toDouble(&ok);
    return LapFigures{perLap, ok && lap > 0.0 ? lap : 0.0};
}

} // namespace

FuelMemory FuelMemory::beside(const QString& programDir, history::HistoryDatabase* history)
{
    return FuelMemory(paths::join(programDir, FuelMemoryFileName), history);
}

std::optional<LapFigures> FuelMemory::recallFromHistory(const QString& car, const QString& track) const
{
    const QString scope = scopeOf(car, track);
    const std::optional<QString> perLap = m_history->value(scope, PerLapKey);
    if (!perLap)
        return std::nullopt;
    return figuresOf(*perLap, m_history->value(scope, LapKey).value_or(QString()));
}

std::optional<LapFigures> FuelMemory::recallFromIni(const QString& car, const QString& track) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(iniGroupOf(car, track));
    return figuresOf(ini.value(PerLapKey), ini.value(LapKey));
}

std::optional<LapFigures> FuelMemory::recall(const QString& car, const QString& track) const
{
    if (m_history)
        if (std::optional<LapFigures> kept = recallFromHistory(car, track))
            return kept;
    const std::optional<LapFigures> typedBefore = recallFromIni(car, track);
    // Carried over once the history can take it (a history that cannot be read keeps the ini's figures).
    if (typedBefore && m_history && m_history->error().isEmpty())
        rememberInHistory(car, track, *typedBefore);
    return typedBefore;
}

bool FuelMemory::rememberInHistory(const QString& car, const QString& track, const LapFigures& figures) const
{
    const QString scope = scopeOf(car, track);
    return m_history->setValue(scope, PerLapKey,
                               QString::number(figures.perLapGallons, 'g', QLocale::FloatingPointShortest)) &&
           m_history->setValue(scope, LapKey, QString::number(figures.lapSeconds, 'g', QLocale::FloatingPointShortest));
}

void FuelMemory::rememberInIni(const QString& car, const QString& track, const LapFigures& figures) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    ini.beginGroup(iniGroupOf(car, track));
    ini.setValue(PerLapKey, figures.perLapGallons);
    ini.setValue(LapKey, figures.lapSeconds);
}

void FuelMemory::remember(const QString& car, const QString& track, const LapFigures& figures)
{
    if (!m_history || !rememberInHistory(car, track, figures))
        rememberInIni(car, track, figures);
}

} // namespace tw::engineer
