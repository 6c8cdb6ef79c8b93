/*
 * Turns key = value text into a complete setup image, or throws at the first fault found.
 * parseLines splits the text and keeps line numbers for the messages; buildSetupImage then goes
 * through the lines twice, first for the format, then for the values. A last loop makes sure that
 * no slot of the format was left out.
 */
#include "core/setup/SetupSource.h"

#include "core/setup/SlotTable.h"

#include <QLocale>
#include <QStringList>
#include <bitset>
#include <cmath>
#include <optional>
#include <vector>

namespace tw {

namespace {

// In the short format the front wing's offset 261 falls on the closing spaces and the rear wing's
// 265 lies past the 264 bytes.
bool storedInFormat(int slot, bool longFormat)
{
    return longFormat || !setupslots::isWingSlot(slot);
}

struct Line
{
    int number;
    QString key;
    QString value;
};

[[noreturn]] void fail(int line, const QString& what)
{
    throw SetupSourceError(line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(what) : what);
}

std::vector<Line> parseLines(const QString& source)
{
    std::vector<Line> lines;
    const QStringList texts = source.split('\n');
    for (int i = 0; i < texts.size(); ++i) {
        const QString text = texts[i].trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        const qsizetype equals = text.indexOf('=');
        if (equals < 0)
            fail(i + 1, "expected key = value");
        lines.push_back({i + 1, text.left(equals).trimmed(), text.mid(equals + 1).trimmed()});
    }
    return lines;
}

} // namespace

SetupImage buildSetupImage(const QString& source)
{
    const std::vector<Line> lines = parseLines(source);
    std::optional<bool> longFormat;
    // The format is needed first, since it sets the image size and the slots allowed; its line may
    // therefore stand anywhere, and the last of several counts.
    for (const Line& line : lines)
        if (line.key == "format") {
            if (line.value != "short" && line.value != "long")
                fail(line.number, "format must be short or long");
            longFormat = line.value == "long";
        }
    if (!longFormat)
        fail(0, "no format line");

    SetupImage image = SetupImage::blank(*longFormat);
    // A blank image holds 0 here, which means the sides may differ, so the default 1 has to be
    // written.
    image.writeByte(setupslots::SymmetryByteOffset, 1);
    std::bitset<setupslots::SlotCount> seen;
    for (const Line& line : lines) {
        if (line.key == "format")
            continue;
        bool ok = false;
        const double value = QLocale::c().toDouble(line.value, &ok);
        if (!ok)
            fail(line.number, "not a number: " + line.value);
        if (line.key == "symmetry") {
            if (value != 0 && value != 1)
                fail(line.number, "symmetry must be 0 or 1");
            image.writeByte(setupslots::SymmetryByteOffset, static_cast<uint8_t>(value));
            continue;
        }
        const int slot = line.key.toInt(&ok);
        if (!ok || slot < 0 || slot >= setupslots::SlotCount || !storedInFormat(slot, *longFormat))
            fail(line.number, "no such slot in this format: " + line.key);
        if (seen[static_cast<size_t>(slot)])
            fail(line.number, "slot given twice: " + line.key);
        seen.set(static_cast<size_t>(slot));
        const int offset = setupslots::SlotOffsetTable[static_cast<size_t>(slot)];
        if (setupslots::isIntegerSlot(slot)) {
            // The range test keeps the cast to int32_t defined. NaN would fail the first
            // comparison, being unequal to itself, and infinity the second.
            if (value != std::trunc(value) || std::fabs(value) > 2147483647.0)
                fail(line.number, "slot " + line.key + " takes a whole number");
            image.writeInteger(offset, static_cast<int32_t>(value));
        } else {
            image.writeFloat(offset, static_cast<float>(value));
        }
    }
    for (int s = 0; s < setupslots::SlotCount; ++s)
        if (storedInFormat(s, *longFormat) && !seen[static_cast<size_t>(s)])
            fail(0, QStringLiteral("slot %1 missing").arg(s));
    return image;
}

} // namespace tw
