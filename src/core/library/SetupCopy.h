// Copying a setup into another track's folder: the setup and its notes go together, so notes beside
// the target always describe the setup there.
#pragma once

#include <QString>

namespace tw::library {

enum class CopyOutcome {
    Copied,            // the setup and its notes (or no notes file, when it has none)
    TargetAsItWas,     // nothing changed at the target
    SetupWithoutNotes, // the setup was written, its notes were not, and the old setup could not be put back
};

// Copies the setup file at source and its notes to target. When the notes cannot follow the setup, the
// setup that was at target (or no file, when there was none) is put back.
CopyOutcome copySetupWithNotes(const QString& source, const QString& target);

} // namespace tw::library
