// What is wrong with a setup file, as sentences a person can act on: the file itself (no setup file, a
// size neither format has) and, once its mod is known, every value the mod's tables do not allow. Values
// are read from the bytes as they are, before decoding corrects a gear set or a list snaps a value to
// its grid, so what Open would quietly change is reported too.
#pragma once

#include "core/setup/SetupImage.h"
#include "core/setup/SetupTables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tw::fileops {

// "not a setup file" (no signature) or a wrong size; empty when the bytes are a setup file of either format.
QString fileProblem(const QByteArray& bytes);
// The wrong-size problem of a file of size bytes, also for one too large to be read.
QString sizeProblem(qint64 size);

// For a setup file of mod, with the mod's setup data and gear data tables: wings a short file cannot
// hold, a formula digit beyond the mod's formulas, a value outside its limits (a wing may also be "None")
// or off its grid (no whole number of FineStep steps from Minimum reaches it), a gear set outside the
// gear table or its limits, a gear ratio that is not its gear set's, a drivetrain value not on its list.
// Each names the quantity and the value in file units.
QStringList valueProblems(const SetupImage& image, const QString& fileTitle, int16_t mod, const SetupDataTable& table,
                          const GearDataTable& gears);

} // namespace tw::fileops
