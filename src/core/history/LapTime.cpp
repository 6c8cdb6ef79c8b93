/*
 * Converts between typed lap times and whole milliseconds; what lapTimeText() writes for a lap
 * under an hour, parseLapTime() reads back.
 */
#include "core/history/LapTime.h"

#include <QRegularExpression>

namespace tw::history {

namespace {
constexpr int MaxMinutes = 59;
} // namespace

LapInput parseLapTime(const QString& text)
{
    const QString typed = text.trimmed();
    // Blank is accepted: no time and no refusal.
    if (typed.isEmpty())
        return {};
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(typed);
    if (!match.hasMatch())
        return {std::nullopt, QStringLiteral("Type the lap time as m:ss.sss, for example 1:23.456.")};
    const int minutes = match.captured(1).toInt();
    const int seconds = match.captured(2).toInt();
    // The digits are a fraction, so they are padded on the right: "04" becomes "040", 40 ms, not
    // 4.
    const int thousandths = match.captured(3).leftJustified(3, '0').toInt();
    if (seconds > 59)
        return {std::nullopt, QStringLiteral("The seconds of a lap time go up to 59.")};
    if (minutes > MaxMinutes)
        return {std::nullopt, QStringLiteral("A lap time is shorter than an hour.")};
    // For 1:23.456 this is 83 * 1000 + 456 = 83456.
    const int ms = (minutes * 60 + seconds) * 1000 + thousandths;
    if (ms == 0)
        return {std::nullopt, QStringLiteral("A lap time is longer than zero.")};
    return {ms, QString()};
}

QString lapTimeText(int ms)
{
    // 83456 gives 1 minute, 83 % 60 = 23 seconds and 456 thousandths.
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000)
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace tw::history
