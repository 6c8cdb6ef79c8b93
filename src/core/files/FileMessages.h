// The texts the file commands show, in one place so the commands and their tests agree on them.
#pragma once

#include <QString>

namespace tw::fileops::messages {

// Each inline text is one object for the whole program, built during static initialisation. Code
// that runs at that stage itself, such as the constructor of a global in another source file,
// cannot count on it being ready.
inline const QString NotASetupFile = QStringLiteral("This is not a valid Kvo setup file.  Please select another file.");
inline const QString ModNotInstalled =
    QStringLiteral("You are attempting to load a setup file for a mod that isn't installed.");
inline const QString SomethingWrong =
    QStringLiteral("There is something wrong with this setup file.  Please select another file.");
inline const QString Overwrite = QStringLiteral("This file already exists.  Do you want to overwrite it?");
inline const QString IncompatibleChassis =
    QStringLiteral("You are trying to import a chassis that is incompatible with the current setup.\n"
                   "Please select another setup file.");
inline const QString IncompatibleDrivetrain =
    QStringLiteral("You are trying to import a drivetrain that is incompatible with the current setup.\n"
                   "Please select another setup file.");
inline const QString NewWindowFailed =
    QStringLiteral("Tunewright could not start a new window.  This window stays as it is.");
// The text promises that nothing was changed, so it fits only where the damage is found before the
// window or its tables are touched.
inline const QString DefaultSetupDamaged = QStringLiteral(
    "The default setup file of this mod year cannot be shown.  Please reinstall Tunewright.  Nothing was changed.");

// The path is known only when the save fails, hence a function. A single arg call fills %1, so
// percent signs inside the path itself are left as they are.
inline QString saveNotWritten(const QString& path)
{
    return QStringLiteral("The setup could not be saved to %1.  Nothing was written.").arg(path);
}
// The adjoining literals join without a separator: the blank before the closing quote keeps the
// words apart.
inline const QString SaveBadGearSet = QStringLiteral(
    "The setup was not saved because a gear or the differential holds a gear set that is not in the gear "
    "table.  Nothing was written.");

// What the user is told when Export Text File stops.
inline QString replaceReport(const QString& path)
{
    // This one is a question, so its caller needs an answer before writing; the other report texts
    // only inform.
    return QStringLiteral("%1 holds an older report that differs from this one.  Do you want to replace it?").arg(path);
}
inline QString reportNotWrittenMessage(const QString& path)
{
    return QStringLiteral("The text report could not be written to %1.  Nothing was exported.").arg(path);
}

inline QString reportBadGearSetMessage()
{
    return QStringLiteral("The text report was not written because a gear or the differential holds a gear set "
                          "that is not in the gear table.");
}

} // namespace tw::fileops::messages
