// The main window. It owns the window state and the controls, makes one object per handler area
// (editor, drivetrain, mods, charts, directories, installations, files, help) over a shared
// FormContext, connects every control to its handler, and runs the start-up sequence in Form_Load.
// Every handler a user sets off is guarded (ui/HandlerGuard.h): ProgramEnd quits at once without
// writing settings, and no exception crosses the event loop.
#pragma once

#include "window/FormContext.h"
#include "ui/FormControls.h"
#include "window/FormState.h"

#include <QMainWindow>
#include <functional>
#include <memory>

namespace tw {

class CompareCommand;
class DocumentHistory;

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
    // One user action, from this window or a tool window beside it (guard it with runUserHandler): runs it,
    // records the undo
    // step it made under name ("Use Other Value"), shows the title and emits documentShown.
    void runUserAction(const QString& name, const std::function<void()>& action);

signals:
    // A user action, an undo or a redo has run and the window shows the document it left.
    void documentShown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectHandlers();
    void buildEditMenu();

    FormState m_state;
    FormControls m_controls;
    std::unique_ptr<FormContext> m_ctx;
    struct Handlers;
    std::unique_ptr<Handlers> m_handlers;
    DocumentHistory* m_history = nullptr;
    CompareCommand* m_compare = nullptr;
};

} // namespace tw
