// The main window. It owns the window state and the controls, makes one object per handler area
// (editor, drivetrain, mods, charts, directories, installations, files, help) over a shared
// FormContext, connects every control to its handler, and runs the start-up sequence in Form_Load.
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
#include "gui/window/FormContext.h"
#include "gui/window/FormState.h"

#include <QMainWindow>
#include <functional>
#include <memory>

namespace tw {

class CompareCommand;
class FileWatch;
class RecentFilesMenu;
class OpenSetup;
class DocumentHistory;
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
    // True once a handler ended the program; the window then closes without asking.
    bool ended() const { return m_state.Ended; }
    DocumentHistory& history() { return *m_history; }
    // What the tool windows see of the setup being edited.
    OpenSetup& openSetup() { return *m_openSetup; }
    RecentFilesMenu& recentFiles() { return *m_recentFiles; }
    FileWatch& fileWatch() { return *m_fileWatch; }
    // One user action, from this window or a tool window beside it (guard it with runUserHandler): runs
    // it, records the undo step it made under name ("Use Other Value"), shows the title and emits
    // documentShown.
    void runUserAction(const QString& name, const std::function<void()>& action);

signals:
    // A user action, an undo or a redo has run and the window shows the document it left.
    void documentShown();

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
    // Opens a file named without the open dialog as one user action, as Open would.
    void openAsUser(const QString& path);
    void watchFiles();

    FormState m_state;
    FormControls m_controls;
    std::unique_ptr<FormContext> m_ctx;
    struct Handlers;
    std::unique_ptr<Handlers> m_handlers;
    DocumentHistory* m_history = nullptr;
    bool m_loaded = false; // Form_Load has run to its end
    CompareCommand* m_compare = nullptr;
    OpenSetup* m_openSetup = nullptr;
    RecentFilesMenu* m_recentFiles = nullptr;
    FileWatch* m_fileWatch = nullptr;
};

} // namespace tw
