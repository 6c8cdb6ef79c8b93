// Arbitrary lines of a data file: split into fields and read as numbers. Reading a number may only fail
// with RangeError (an overflow); what it reads is finite and does not change when blanks are added.
#include "FuzzSupport.h"

#include "core/platform/Numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace {

using namespace tw;

template <typename Float> std::optional<Float> read(const QString& text)
{
    std::optional<Float> value;
    fuzz::completes<RangeError>([&] {
        if constexpr (std::is_same_v<Float, float>)
            value = num::readNumberF(text);
        else
            value = num::readNumber(text);
    });
    return value;
}

template <typename Float> void checkNumberAs(const QString& text)
{
    const std::optional<Float> value = read<Float>(text);
    fuzz::require(!value || std::isfinite(*value), "a number read is finite");
    const std::optional<Float> spaced = read<Float>(QStringLiteral(" \t") + text + QStringLiteral("\n"));
    fuzz::require(value == spaced, "blanks around a number do not change it");
}

void checkNumber(const QString& text)
{
    checkNumberAs<double>(text);
    checkNumberAs<float>(text);
}

void checkFields(const QString& line)
{
    constexpr int Count = 6;
    const QStringList fields = catalogue::splitFields(line, Count);
    fuzz::require(fields.size() == Count, "a line gives as many fields as asked for");
    fuzz::require(line.startsWith(fields[0]), "the first field starts the line");
    for (const QString& field : fields) {
        fuzz::require(!field.contains(u','), "no field holds a comma");
        checkNumber(field);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The data files are read as Latin-1; UTF-8 adds characters outside that range.
    for (const QString& line : {QString::fromLatin1(bytes), QString::fromUtf8(bytes)}) {
        checkNumber(line);
        checkFields(line);
    }
    return 0;
}
