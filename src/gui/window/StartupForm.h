// The main window. It owns the window state and the controls, makes one object per handler area
// (gui/window/WindowHandlers) over a shared FormContext, connects every control to its handler, and
// runs the start-up sequence in Form_Load.
//
// How a click reaches the document, the screen and the disk: a control's user signal runs its handler
// inside runUserAction. The handler asks through Dialogs, calls a rule or a use case on the document in
// FormState and puts the new document in place; a use case that fails gives a message and leaves the
// document as it was. The handler shows what changed (one label, or render() for a whole document).
// When the action ends, a document that differs from the one before it becomes one undo step, and the
// title's unsaved mark follows the comparison with the document as last opened or saved. Only Save and
// Save As write the setup file, through the save use case.
//
// Every handler a user sets off is guarded (window/HandlerGuard.h): ProgramEnd quits at once without
// writing settings, and no exception crosses the event loop.
#pragma once

#include "gui/ui/FormControls.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FormContext.h"
#include "gui/window/FormState.h"
#include "gui/window/ShownSetupCache.h"

#include <QMainWindow>
#include <functional>
#include <memory>

namespace tw {

class FileWatch;
class RecentFilesMenu;
class OpenSetup;
class SetupNotesLine;
struct WindowHandlers;
struct ResolutionScale;

class StartupForm : public QMainWindow
{
    Q_OBJECT
public:
    StartupForm(Dialogs& dialogs, Platform& platform, QWidget* parent = nullptr);
    ~StartupForm() override;

    // The start-up sequence; throws ProgramEnd when a step cannot go on (its message already shown).
    void Form_Load();
    // Selects the Display Option button of the saved units; a damaged value ends the program.
    void SelectSavedUnits();

    FormState& state() { return m_state; }
    FormControls& controls() { return m_controls; }
    FormContext& context() { return *m_ctx; }
    // The handler classes, for a test that calls a handler as Qt would.
    WindowHandlers& handlers() { return *m_handlers; }
    // True once a handler ended the program; the window then closes without asking.
    bool ended() const { return m_state.Ended; }
    DocumentHistory& history() { return *m_history; }
    // What the tool windows see of the setup being edited.
    OpenSetup& openSetup() { return *m_openSetup; }
    RecentFilesMenu& recentFiles() { return *m_recentFiles; }
    FileWatch& fileWatch() { return *m_fileWatch; }
    // One user action, from this window or a tool window beside it (guard it with runUserHandler): runs
    // it, records the undo step an edit made under name ("Use All"), shows the title and emits
    // documentShown. File work (Open, Save, exports) records nothing.
    void runUserAction(const QString& name, const std::function<void()>& action, ActionKind kind = ActionKind::Edit);

    // What the window shows now, as the last action, undo or redo left it.
    const compare::ShownSetup& shownSetup() const { return m_shown.current(); }

signals:
    // A user action, an undo or a redo has run and the window shows the document it left.
    void documentShown(const compare::ShownSetup& setup);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A setup file dropped on the window opens as Open opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void connectHandlers();
    void buildEditMenu();
    // The user resized the window: the charts take the new factors and are drawn again at the new size.
    void followScale(const ResolutionScale& scale);
    void watchFiles();
    // Works out the shown setup once and hands it to every view.
    void showSetup();

    FormState m_state;
    FormControls m_controls;
    std::unique_ptr<FormContext> m_ctx;
    std::unique_ptr<WindowHandlers> m_handlers;
    DocumentHistory* m_history = nullptr;
    bool m_loaded = false; // Form_Load has run to its end
    OpenSetup* m_openSetup = nullptr;
    RecentFilesMenu* m_recentFiles = nullptr;
    FileWatch* m_fileWatch = nullptr;
    ShownSetupCache m_shown;
    std::unique_ptr<SetupNotesLine> m_notes;
};

} // namespace tw
