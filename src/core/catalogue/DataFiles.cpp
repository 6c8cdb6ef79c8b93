#include "core/catalogue/DataFiles.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Files.h"
#include "core/platform/Numbers.h"
#include "core/platform/Paths.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tw::catalogue {

namespace {

// The largest shipped table is a few kilobytes.
constexpr qint64 MaxDataFileBytes = 1 << 20;
constexpr int SetupFields = 6;
constexpr int GearFields = 3;

// The file's lines without their line ends; nullopt when it is missing, unreadable or no regular file.
std::optional<QStringList> readLines(const QString& path)
{
    const files::FileRead read = files::readFileAtMost(path, MaxDataFileBytes);
    if (!read)
        return std::nullopt;
    const QString text = QString::fromLatin1(read.bytes);
    QStringList lines;
    if (text.contains(u'\r')) {
        // CR and CR LF end a line; the LF of a CR LF, as any other LF, is no part of a line.
        lines = text.split(u'\r');
        for (QString& line : lines)
            line.remove(u'\n');
    } else {
        lines = text.split(u'\n');
    }
    if (lines.back().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    return lines;
}

// A data file's number as the 32-bit float the tables hold; RangeError when it does not fit one.
float dataNumber(const QString& field)
{
    const double value = num::readNumber(field);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw RangeError("overflow");
    return static_cast<float>(value);
}

// Limits that become list entries or gear table rows: a drivetrain list counts in whole 16-bit steps
// between its limits, and every gear-set limit must name a row of the gear table.
void checkListLimits(const SetupDataTable& table)
{
    for (const setupslots::DrivetrainList& list : setupslots::DrivetrainLists) {
        const SetupDataRow& row = slotRow(table, list.slot);
        num::toInt16(row.Minimum);
        num::toInt16(row.Maximum);
    }
    for (int s = setupslots::FirstGearSetSlot; s <= setupslots::DifferentialSlot; ++s) {
        const SetupDataRow& row = slotRow(table, s);
        for (const float limit : {row.Minimum, row.Maximum})
            if (const double k = num::roundHalfEven(limit); k < 0 || k >= setupslots::GearTableRows)
                throw RangeError("gear-set limit outside the gear table");
    }
}

} // namespace

QStringList splitFields(const QString& line, int count)
{
    QStringList fields;
    fields.reserve(count);
    qsizetype from = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype comma = line.indexOf(u',', from);
        if (comma < 0) {
            fields << line.mid(from);
            continue;
        }
        fields << line.mid(from, comma - from);
        from = comma + 1;
    }
    return fields;
}

SetupData loadSetupData(const QString& programDir, int mod)
{
    const QString path = paths::join(programDir, setupDataFileName(mod));
    const std::optional<QStringList> lines = readLines(path);
    if (!lines)
        throw DataFileError(messages::MissingSetupData, MessageIcon::Critical);
    const DataFileError damaged(messages::damagedSetupData(path), MessageIcon::Critical);
    if (lines->size() < setupslots::RequiredDataRows || lines->size() > 32767)
        throw damaged;
    SetupData data;
    data.text.resize(lines->size());
    data.table.resize(lines->size());
    try {
        for (qsizetype k = 0; k < data.text.size(); ++k) {
            const QStringList fields = splitFields((*lines)[k], SetupFields);
            std::copy(fields.begin(), fields.end(), data.text[k].begin());
            SetupDataRow& row = data.table[k];
            row.Minimum = dataNumber(fields[1]);
            row.Maximum = dataNumber(fields[3]);
            row.Step = dataNumber(fields[4]);
            row.FineStep = dataNumber(fields[5]);
        }
        checkListLimits(data.table);
    } catch (const RangeError&) {
        throw damaged;
    }
    return data;
}

void loadGearData(const QString& programDir, int mod, GearDataTable& gears)
{
    const QString path = paths::join(programDir, gearDataFileName(mod));
    const std::optional<QStringList> lines = readLines(path);
    if (!lines)
        throw DataFileError(messages::MissingGearData, MessageIcon::Critical);
    const qsizetype used = std::min<qsizetype>(lines->size(), setupslots::GearTableRows);
    std::vector<QStringList> sets;
    try {
        for (qsizetype k = 0; k < used; ++k) {
            sets.push_back(splitFields((*lines)[k], GearFields));
            dataNumber(sets.back()[2]); // every reader of a ratio takes it as a float
        }
    } catch (const RangeError&) {
        throw DataFileError(messages::damagedGearData(path), MessageIcon::Critical);
    }
    for (size_t k = 0; k < sets.size(); ++k) {
        GearSet& set = gears.row(static_cast<int>(k));
        set.label = sets[k][0];
        set.RatioText = sets[k][1];
        set.RatioValue = sets[k][2];
    }
}

} // namespace tw::catalogue
