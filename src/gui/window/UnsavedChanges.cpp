#include "gui/window/UnsavedChanges.h"

#include "core/platform/Dialogs.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/window/FormState.h"
#include "gui/window/SaveCommands.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tw {

bool settleUnsavedChanges(FormContext& ctx)
{
    const SetupDocument& document = ctx.state.Document;
    if (!document.isModified())
        return true;
    switch (ctx.dialogs.askSaveChanges(document.SetupFileName)) {
    case SaveChoice::Save:
        ctx.saving->MnuSave_Click();
        return !ctx.state.Document.isModified();
    case SaveChoice::DontSave:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool pickMayReplaceSetup(FormContext& ctx, QComboBox* list, int shownBefore)
{
    if (isSetFromCode(list) || settleUnsavedChanges(ctx))
        return true;
    const QSignalBlocker block(list);
    list->setCurrentIndex(shownBefore);
    return false;
}

} // namespace tw
