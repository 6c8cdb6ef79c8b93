// The gearing sheet as text: its column headings, the text of each cell, the line above the table and
// the whole table as tab-separated lines, header first. The window's table, its Copy and the command
// line all show these texts; numbers follow the locale passed in.
#pragma once

#include "core/gearing/GearingSheet.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tw::gearing {

enum GearingColumn : int {
    GearColumn = 0,
    GearSetColumn,
    RatioColumn,
    OverallColumn,
    TopSpeedColumn,
    BandColumn,
    ShiftAtColumn,
    DropToColumn,
    SpeedAtShiftColumn,
    GearingColumnCount
};

const QStringList& gearingColumnTitles();
// Empty where the row has no value for the column.
QString gearingCellText(const GearingRow& row, int column, const QLocale& locale);
// The car, its maximum rpm and the units: "1967, Lotus 49-Ford V8 DFV, F1    Max RPM 9,400    Speeds in mph".
QString gearingSheetCaption(const GearingSheet& sheet, const QLocale& locale);
// The header line and one line per gear, cells separated by tabs, every line ending in a line feed.
QString gearingSheetTable(const GearingSheet& sheet, const QLocale& locale);

} // namespace tw::gearing
