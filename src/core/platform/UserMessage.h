// What the program tells the user, carried from where it is decided (a rule, a use case) to where it is
// shown (the window's Dialogs, the command line's standard error).
#pragma once

#include "core/platform/Dialogs.h"

#include <QString>

namespace tw {

struct UserMessage
{
    UserMessage(QString text = {}, MessageIcon icon = MessageIcon::Information, QString title = {}, bool beep = false)
        : text(std::move(text)), icon(icon), title(std::move(title)), beep(beep)
    {
    }

    QString text;
    MessageIcon icon = MessageIcon::Information;
    QString title;     // empty: the program's name
    bool beep = false; // the message follows a beep, as for a file the program cannot take

    bool operator==(const UserMessage&) const = default;
};

inline void Dialogs::show(const UserMessage& message)
{
    if (message.beep)
        beep();
    this->message(message.text, message.icon, message.title);
}

} // namespace tw
