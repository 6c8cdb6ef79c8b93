#include "core/platform/Numbers.h"

#include "core/platform/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace tw::num {

namespace {

template <typename Int> Int toInteger(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        throw RangeError("overflow");
    return static_cast<Int>(rounded);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The longest prefix of text that reads as a number: sign, digits, one point, exponent.
std::string numberPrefix(const std::string& text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return std::string();
    const size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const size_t exponentDigits = j;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        if (j > exponentDigits)
            i = j;
    }
    std::string number = text.substr(0, i);
    if (i > mantissaEnd)
        number[mantissaEnd] = 'e';
    if (number.front() == '+')
        number.erase(0, 1);
    return number;
}

// Roughly where the leading digit of a number text sits (10^result); only its sign is used.
long decimalExponent(const std::string& number)
{
    const size_t e = number.find('e');
    long exponent = e == std::string::npos ? 0 : std::strtol(number.c_str() + e + 1, nullptr, 10);
    const std::string mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    const long digitsShift = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point) + 1;
    // strtol saturates a huge exponent at the limits of long; the sum must saturate too, not overflow.
    long sum = 0;
    if (__builtin_add_overflow(exponent, digitsShift, &sum))
        return exponent > 0 ? std::numeric_limits<long>::max() : std::numeric_limits<long>::min();
    return sum;
}

// The number at the start of text converted straight to Float, the nearest value of that type.
template <typename Float> Float readNumberAs(const QString& text)
{
    std::string compact;
    for (QChar c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            compact += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f';
    const std::string number = numberPrefix(compact);
    if (number.empty())
        return 0;
    Float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too small for the type reads as zero; too large is an overflow.
        if (decimalExponent(number) > 0)
            throw RangeError("overflow");
        return 0;
    }
    return value;
}

} // namespace

int16_t toInt16(double value)
{
    return toInteger<int16_t>(value);
}
int32_t toInt32(double value)
{
    return toInteger<int32_t>(value);
}
double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

double roundDecimals(double value, int places)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    // Far from a half, the binary value rounds as its decimal form does, without formatting it.
    constexpr double MagnitudeOfFastRounding = 1e11;
    constexpr double FarFromAHalf = 1e-6;
    if (places >= 0 && places <= 15 && std::fabs(value) < MagnitudeOfFastRounding) {
        const double scale = std::pow(10.0, places);
        const double scaled = std::fabs(value) * scale;
        const double fraction = scaled - std::floor(scaled);
        if (std::fabs(fraction - 0.5) > FarFromAHalf && scaled < MagnitudeOfFastRounding) {
            const double magnitude = std::round(scaled) / scale;
            return value < 0 ? -magnitude : magnitude;
        }
    }
    // Round on the value's 15-digit decimal form, so that 2.0125 rounds as the decimal it reads as.
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", value);
    const char* e = std::strchr(text, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char* p = text; p < e; ++p)
        if (isDigit(*p))
            digits += *p;
    const long long mantissa = std::stoll(digits); // 15 digits: value = mantissa x 10^(exponent - 14)
    const int shift = exponent - 14 + places;
    if (shift >= 0)
        return value;
    long long quotient = 0;
    if (shift >= -15) {
        long long divisor = 1;
        for (int k = 0; k < -shift; ++k)
            divisor *= 10;
        quotient = mantissa / divisor;
        const long long twice = 2 * (mantissa % divisor);
        if (twice > divisor || (twice == divisor && quotient % 2 != 0))
            ++quotient;
    }
    const double magnitude = static_cast<double>(quotient) / std::pow(10.0, places);
    return value < 0 ? -magnitude : magnitude;
}

double readNumber(const QString& text)
{
    return readNumberAs<double>(text);
}

float readNumberF(const QString& text)
{
    return readNumberAs<float>(text);
}

QString formatGeneral(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    QString result = QString::fromLatin1(text);
    if (result.startsWith("0."))
        result.remove(0, 1);
    else if (result.startsWith("-0."))
        result.remove(1, 1);
    return result;
}

QString formatRatio(float value)
{
    // value x 100 is exact in double, so ties are true ties; they round away from zero as the old format did.
    const double hundredths = std::round(std::fabs(static_cast<double>(value) * 100.0));
    const long long whole = static_cast<long long>(hundredths) / 100;
    const int fraction = static_cast<int>(static_cast<long long>(hundredths) % 100);
    QString result = (value < 0 && hundredths != 0) ? QStringLiteral("-") : QString();
    if (whole != 0)
        result += QString::number(whole);
    return result + '.' + QStringLiteral("%1").arg(fraction, 2, 10, QChar('0'));
}

namespace {
template <typename T> QString shortestOf(T value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    return QString::fromLatin1(text, end - text);
}
} // namespace

QString shortestText(double value)
{
    return shortestOf(value);
}

QString shortestFloatText(float value)
{
    return shortestOf(value);
}

} // namespace tw::num
