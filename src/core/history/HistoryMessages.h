// What the program says about the setup history.
#pragma once

#include <QString>

namespace tw::history::messages {

inline QString saveNotRecorded(const QString& reason)
{
    return QStringLiteral("The setup was saved, but its history could not be recorded: ") + reason;
}

inline QString historyOff(const QString& path, const QString& reason)
{
    return QStringLiteral("The setup history in %1 cannot be used: %2.  Tunewright goes on without history.")
        .arg(path, reason);
}

} // namespace tw::history::messages
