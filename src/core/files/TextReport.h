// The plain-text report of "Export Text File": the current setup's values in file units, laid out in
// print zones of 14 columns, with the wing lines the car has and one line per forward gear. Built as
// bytes first (so a bad gear-set index stops before the disk is touched), then written beside the program.
#pragma once

#include "core/setup/SetupTables.h"
#include "core/setup/SlotTable.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace tw {

struct TextReportInput
{
    QString SetupFileName;
    QString modName;     // "1967" ... "SCX"
    QString chassisName; // the chassis selector's entry
    int16_t FormulaIndex = 0;
    int16_t ModIndex = 0; // with ChassisIndex, decides which wing lines are printed
    int16_t ChassisIndex = 0;
    int GearCount = 6;                                 // forward gears of the current engine entry
    std::array<float, setupslots::SlotCount> values{}; // Current of every slot
};

// The Current value of every slot; RangeError when the table is too short.
std::array<float, setupslots::SlotCount> slotValues(const SetupDataTable& table);

// The whole report, CR LF after every line. RangeError when a gear or the differential holds a
// gear-set index outside 0..89.
QByteArray buildTextReport(const TextReportInput& input, const GearDataTable& gears);

// The setup file's name up to and including its last "." followed by "txt"; "txt" when it has no ".".
QString reportFileName(const QString& setupFileName);
QString reportPath(const QString& programDir, const QString& setupFileName);
// Replaces the file in one step. False, with the old file untouched, when it cannot be written in full.
bool writeReportFile(const QString& path, const QByteArray& bytes);

} // namespace tw
