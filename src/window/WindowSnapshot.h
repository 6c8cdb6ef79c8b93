// What the window shows and holds, taken before a command changes it so that a failure midway can put
// it all back: the window state (image, tables, indices, flags, file name), every drop-down's entries
// and selection, and the edit option boxes. Restoring re-applies the mod layout and rewrites the labels
// and charts from the restored state without running any control's handler.
#pragma once

#include "window/FormContext.h"
#include "window/FormState.h"

#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;

namespace tw {

class WindowSnapshot
{
public:
    explicit WindowSnapshot(FormContext& ctx);
    void restore();

private:
    struct ComboState
    {
        QComboBox* combo;
        QStringList items;
        int current;
    };
    struct BoxState
    {
        QCheckBox* box;
        bool checked;
    };
    void restoreState();

    FormContext& m_ctx;
    FormState m_state;
    std::vector<ComboState> m_combos;
    std::vector<BoxState> m_boxes;
    int m_units = -1;
};

} // namespace tw
