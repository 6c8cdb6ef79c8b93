// What a command that may fail midway puts back: the window state with its document, and the Player and
// Track lists, which an Open sets from the file's path. Restoring renders the document again.
#pragma once

#include "window/FormContext.h"
#include "window/FormState.h"

#include <QStringList>

namespace tw {

class WindowSnapshot
{
public:
    explicit WindowSnapshot(FormContext& ctx);
    void restore();

private:
    struct ListState
    {
        QStringList items;
        int current = -1;
    };

    FormContext& m_ctx;
    FormState m_state;
    ListState m_players;
    ListState m_tracks;
};

} // namespace tw
