// The texts share codes give the user, in one place so the window, the command line and the tests agree.
#pragma once

#include <QString>

namespace tw::sharing::messages {

// NotACode, WrongVersion, CutShort, Damaged, ModNotInstalled, AnotherCar and TooLong of
// ShareProblem each have a text here under a matching name.
inline const QString NotACode =
    QStringLiteral("This text is not a Tunewright share code.  A share code is one line that begins with "
                   "\"tunewright:\".");
// The version comes in as text and is shown as given. The "version 1" in the sentence is written
// out, not taken from CodeVersion, so a change of CodeVersion needs a change here too.
inline QString wrongVersion(const QString& version)
{
    return QStringLiteral("This share code has version %1, and this Tunewright reads version 1 only.  A newer "
                          "Tunewright may read it.")
        .arg(version);
}
inline const QString CutShort =
    QStringLiteral("This share code is cut short.  Copy the whole line again, up to its last character.");
inline const QString Damaged =
    QStringLiteral("This share code is damaged: its checksum does not match what it carries.  Copy it again "
                   "from where it was shared.");
inline QString modNotInstalled(const QString& mod)
{
    return QStringLiteral("This share code holds a setup for the %1 mod, which isn't installed in the selected "
                          "installation.")
        .arg(mod);
}
inline QString anotherCar(const QString& sharedCar, const QString& openCar)
{
    // Both names go in with one arg call, which replaces %1 and %2 in a single pass; a percent
    // sign with a digit inside a car's name is therefore left alone.
    return QStringLiteral("This share code holds a setup for the %1, not for the %2 you have open.  Open a setup "
                          "of that car to compare, or keep it with Save Shared Setup As...")
        .arg(sharedCar, openCar);
}
inline const QString NoCar = QStringLiteral(
    "This setup names no car: its file name ends in no chassis code and formula digit of its mod.  Save it under a "
    "setup file name first.");
// The record counts the notes' length in a u16 of UTF-8 bytes, so 65535 bytes is the ceiling, and
// fewer characters fit when some need several bytes.
inline const QString TooLong =
    QStringLiteral("These notes are too long for a share code.  Make the code without notes, or shorten them.");

} // namespace tw::sharing::messages
