/*
 * Reads a mod's comma-separated setup and gear files into tables. Both loaders take their lines
 * from readLines and cut them with splitFields, which gives a fixed number of fields whatever the
 * line holds. The setup loader checks the row count and converts four columns to numbers; the gear
 * loader accepts any row count and keeps its fields as text. Failures leave as DataFileError.
 */
#include "catalogue/DataFiles.h"

#include "catalogue/CatalogueErrors.h"
#include "catalogue/ModCatalogue.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <QFile>
#include <QRegularExpression>

namespace tw::catalogue {

namespace {

constexpr int SetupFields = 6;
constexpr int GearFields = 3;

// The file's lines without their line ends; nullopt when it is missing or unreadable.
std::optional<QStringList> readLines(const QString& path)
{
    if (!paths::fileExists(path))
        return std::nullopt;
    QFile file(paths::resolve(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    const QString text = QString::fromLatin1(bytes);
    QStringList lines;
    // One carriage return anywhere makes it the line end for the whole file, alone or followed by
    // a line feed. Other line feeds are deleted, not split on: "a\nb\r\nc" gives "ab" and "c".
    if (text.contains(u'\r')) {
        lines = text.split(QRegularExpression(QStringLiteral("\r\n?")));
        for (QString& line : lines)
            line.remove(u'\n');
    } else {
        lines = text.split(u'\n');
    }
    // split returns at least one item, so back() is valid even for an empty file, which ends up as
    // an empty list. Only one trailing empty line goes.
    if (lines.back().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    return lines;
}

} // namespace

QStringList splitFields(const QString& line, int count)
{
    QStringList fields;
    QString rest = line;
    // Without a comma left, the rest is not used up and fills each remaining field: "a,b" with
    // count 3 gives a, b, b. Text past the last field is dropped, so "a,b,c,d" gives a, b, c.
    for (int i = 0; i < count; ++i) {
        const qsizetype comma = rest.indexOf(',');
        if (comma < 0) {
            fields << rest;
            continue;
        }
        fields << rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    return fields;
}

SetupData LoadSetupData(const QString& programDir, int mod)
{
    const std::optional<QStringList> lines = readLines(paths::join(programDir, setupDataFileName(mod)));
    if (!lines || lines->size() < setupslots::RequiredDataRows || lines->size() > 32767)
        throw DataFileError(messages::MissingSetupData, MessageIcon::Critical);
    SetupData data;
    data.text.resize(static_cast<size_t>(lines->size()));
    data.table.resize(static_cast<size_t>(lines->size()));
    try {
        for (size_t k = 0; k < data.text.size(); ++k) {
            const QStringList fields = splitFields((*lines)[static_cast<qsizetype>(k)], SetupFields);
            std::copy(fields.begin(), fields.end(), data.text[k].begin());
            SetupDataRow& row = data.table[k];
            row.Minimum = num::readNumberF(fields[1]);
            row.Maximum = num::readNumberF(fields[3]);
            row.Step = num::readNumberF(fields[4]);
            row.FineStep = num::readNumberF(fields[5]);
        }
    } catch (const RangeError&) {
        throw DataFileError(messages::MissingSetupData, MessageIcon::Critical);
    }
    return data;
}

void LoadGearData(const QString& programDir, int mod, GearDataTable& gears)
{
    const std::optional<QStringList> lines = readLines(paths::join(programDir, gearDataFileName(mod)));
    if (!lines)
        throw DataFileError(messages::MissingGearData, MessageIcon::Critical);
    // Extra lines are ignored. With fewer lines than table rows, the remaining rows keep what the
    // caller had in them.
    const qsizetype used = std::min<qsizetype>(lines->size(), setupslots::GearTableRows);
    for (qsizetype k = 0; k < used; ++k) {
        const QStringList fields = splitFields((*lines)[k], GearFields);
        GearSet& set = gears.row(static_cast<int>(k));
        set.label = fields[0];
        set.RatioText = fields[1];
        set.RatioValue = fields[2];
    }
}

} // namespace tw::catalogue
