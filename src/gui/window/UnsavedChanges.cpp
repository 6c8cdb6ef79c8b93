/*
 * Asks about unsaved changes before a command replaces the setup.
 */
#include "gui/window/UnsavedChanges.h"

#include "gui/ui/ControlHelpers.h"
#include "gui/window/FormState.h"
#include "gui/window/SaveCommands.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tw {

bool settleUnsavedChanges(SaveCommands& saving)
{
    return saving.saveFirstIfWanted();
}

bool pickMayReplaceSetup(SaveCommands& saving, QComboBox* list, int shownBefore)
{
    if (isSetFromCode(list) || settleUnsavedChanges(saving))
        return true;
    // Without the block, putting the old index back would signal a change and could run the list's
    // handler again.
    const QSignalBlocker block(list);
    list->setCurrentIndex(shownBefore);
    return false;
}

} // namespace tw
