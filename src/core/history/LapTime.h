// Lap times as racers write them: minutes, seconds and thousandths, "1:23.456".
#pragma once

#include <QString>
#include <optional>

namespace tw::history {

struct LapInput
{
    std::optional<int> ms; // none for a blank field: no lap time
    QString refusal;       // why the text is no lap time; empty when it is one
    bool ok() const { return refusal.isEmpty(); }
};

// m:ss.sss, with one to three decimals ("1:23.4" is 1:23.400); blank clears the lap time.
LapInput parseLapTime(const QString& text);
// "1:23.456"
QString lapTimeText(int ms);

} // namespace tw::history
