// The main window's state: flags, indices, the loaded setup and its tables. One instance lives in
// StartupForm; every handler class sees it through FormContext. Flags are int16_t holding 0 or -1,
// and each handler tests them exactly as the window always has (some for "not 0", some for "-1").
#pragma once

#include "core/document/SetupDocument.h"
#include "core/editing/StepRules.h"
#include "core/platform/Files.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tw {

struct FormState
{
    QString CommandLine; // exactly as received
    int16_t StartedWithFile = 0;

    int16_t ModSelectArmed = 0;
    int16_t ChassisSelectArmed = 0;
    int16_t TrackSelectArmed = 0;
    int16_t FormulaSelectArmed = 0;
    int16_t InstallSelectArmed = 0;

    int16_t PlayerIndex = 0;
    int16_t TrackIndex = 0;
    // The entries the Player and Track lists show: the directory Save writes to.
    QString PlayerShown;
    QString TrackShown;
    int16_t ChassisCount = 0;
    int16_t UnitsIndex = 0;
    int16_t FineDisplayIndex = 0;

    int16_t FineAdjust = 0;
    int16_t ConstantRollBars = 0;
    int16_t ProportionalSprings = 0;

    QString InstallDir; // selected installation, no trailing separator

    // The setup being edited; everything else here is the session around it.
    SetupDocument Document;
    // The file the document was opened from or last saved to, as it was then; none for a default setup.
    std::optional<files::FileStamp> DocumentFile;

    float ResolutionScaleX = 0.0f;
    float ResolutionScaleY = 0.0f;

    QLocale Locale; // the system locale in the program; tests pin one

    // Set once a handler has ended the program; nothing runs after it.
    bool Ended = false;

    // When switched on, handlers append their names as they run, so tests can assert the nesting order.
    bool TraceOn = false;
    QStringList Trace;
    void trace(const char* handler)
    {
        if (TraceOn)
            Trace << QLatin1String(handler);
    }
};

// The edit option flags as the step rules take them; Asymmetric Adjust is the document's symmetry choice.
inline editing::EditFlags editFlags(const FormState& s)
{
    return {int16_t(s.Document.AsymmetricChecked ? -1 : 0), s.FineAdjust, s.ConstantRollBars, s.ProportionalSprings};
}

} // namespace tw
