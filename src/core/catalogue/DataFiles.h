// Loaders of the per-mod data files beside the program: the setup data file (limits and steps of every
// setup quantity, one line per SetupDataTable row) and the gear data file (the 90 gear sets). Lines are
// split into fields at commas and their numbers read straight to the nearest float. A line ends in CR LF
// (a lone CR too), a line feed inside it counts for nothing, and a file without any CR ends lines in LF.
#pragma once

#include "core/setup/SetupTables.h"

#include <QString>
#include <QStringList>

namespace tw::catalogue {

// Splits a line into count fields at commas. When no comma is left, the rest of the line becomes this
// field and every later one; text after the last expected field's comma is dropped.
QStringList splitFields(const QString& line, int count);

struct SetupData
{
    SetupDataText text;
    SetupDataTable table; // Current is 0.0 in every row until the image is decoded again
};

// Reads "<program dir>/<setup data file of mod>". Throws DataFileError with the missing-setup-data
// message when the file is missing, cannot be read or is no regular file, and with the damaged one when
// it has fewer rows than the slots need, a number no float holds, or list limits the program cannot
// show (drivetrain limits beyond 16 bits, gear-set limits outside the gear table).
SetupData loadSetupData(const QString& programDir, int mod);

// Overwrites rows 0..N-1 of gears from the mod's gear data file (N = its lines, at most 90; later lines
// are ignored) and leaves the rows beyond as they were. Throws DataFileError with the missing-gear-data
// message when the file is missing or cannot be read, and with the damaged one when a ratio is a
// number no float holds; gears is then unchanged.
void loadGearData(const QString& programDir, int mod, GearDataTable& gears);

} // namespace tw::catalogue
