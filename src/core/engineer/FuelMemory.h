// The fuel a lap uses and the lap time, remembered per car and track between runs: in the setup
// history's kept values when the history can be used, else in a small ini file beside the program's
// settings file. Figures only the ini has (typed before the history was kept) are still found there and
// carried into the history. Values are kept in the file's units (US gallons) and seconds, so a change of
// the display units does not change what was remembered.
#pragma once

#include <QString>
#include <optional>

namespace tw::history {
class HistoryDatabase;
} // namespace tw::history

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
    // Without a history the ini alone keeps the figures.
    explicit FuelMemory(QString iniPath, history::HistoryDatabase* history = nullptr)
        : m_path(std::move(iniPath)), m_history(history)
    {
    }
    // The ini beside the program's settings file in programDir.
    static FuelMemory beside(const QString& programDir, history::HistoryDatabase* history = nullptr);

    std::optional<LapFigures> recall(const QString& car, const QString& track) const;
    // Into the history; into the ini when there is none or it refuses the write.
    void remember(const QString& car, const QString& track, const LapFigures& figures);

private:
    std::optional<LapFigures> recallFromHistory(const QString& car, const QString& track) const;
    std::optional<LapFigures> recallFromIni(const QString& car, const QString& track) const;
    bool rememberInHistory(const QString& car, const QString& track, const LapFigures& figures) const;
    void rememberInIni(const QString& car, const QString& track, const LapFigures& figures) const;

    QString m_path;
    history::HistoryDatabase* m_history;
};

} // namespace tw::engineer
