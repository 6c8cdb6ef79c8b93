// What a tool window beside the main window sees of the setup being edited: the document, the display
// options, where the setup lives, and a way to hand back an edit. Tool windows take an OpenSetup&, never
// the main window class: they read the shown setup that setupShown carries (or the document) and change
// it only through applyEdit, which makes one undo step under the name given.
//
// StartupForm makes the one instance; the file commands emit setupOpened and setupSaved as files are
// opened and written. The tool windows (gui/tools/ToolWindows) are put on it from outside the main
// window, so that the window never includes a tool window.
#pragma once

#include "core/compare/ShownValues.h"
#include "core/document/SetupDocument.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tw {

class Dialogs;

// Where the setup being edited lives.
struct SetupPlace
{
    QString programDir;
    QString installDir; // the selected installation, no trailing separator
    QString player;     // the Player and Track lists' entries: the folder Save writes to
    QString track;
    QString filePath; // the file the document was opened from or last saved to; empty for a default
};

// A setup file opened beside the one being edited, and the name it is shown under.
struct OtherSetup
{
    SetupDocument document;
    QString title;
};

class OpenSetup : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<const SetupDocument&()> document;
        std::function<compare::ShowOptions()> displayOptions;
        std::function<SetupPlace()> place;
        // Runs as one user action of the main window: content becomes the document, rendered, one undo
        // step named name.
        std::function<void(const SetupContent& content, const QString& name)> applyEdit;
        // Opens a compare window with other as the other setup, titled "Compare - <title>".
        std::function<void(const SetupDocument& other, const QString& title)> compareWith;
        // What the main window shows now, worked out once for the last action, undo or redo.
        std::function<const compare::ShownSetup&()> shownSetup;
        // Runs a tool window's handler as the main window runs its own: a fault or ProgramEnd ends the
        // program, and no exception reaches the event loop.
        std::function<void(const std::function<void()>& handler)> runGuarded;
        // Opens path as Open does once its dialog has given the file (the same questions and messages),
        // as one user action that records no undo step.
        std::function<void(const QString& path)> openFile;
        // The notes of path were written: the main window's notes line follows when they are its setup's.
        std::function<void(const QString& path)> notesWritten;
        // Compare With's file: picked with Open's dialog and opened as Open opens it (its questions and
        // messages) into a document of its own, of any mod the program has data for. Nothing when the
        // user cancelled or the file cannot be opened.
        std::function<std::optional<OtherSetup>()> chooseOtherSetup;
    };

    OpenSetup(Hooks hooks, Dialogs& dialogs, QWidget& mainWindow, QObject* parent = nullptr)
        : QObject(parent), m_hooks(std::move(hooks)), m_dialogs(dialogs), m_mainWindow(mainWindow)
    {
    }

    const SetupDocument& document() const { return m_hooks.document(); }
    compare::ShowOptions displayOptions() const { return m_hooks.displayOptions(); }
    SetupPlace place() const { return m_hooks.place(); }
    void applyEdit(const SetupContent& content, const QString& name) { m_hooks.applyEdit(content, name); }
    void compareWith(const SetupDocument& other, const QString& title) { m_hooks.compareWith(other, title); }
    const compare::ShownSetup& shownSetup() const { return m_hooks.shownSetup(); }
    void runGuarded(const std::function<void()>& handler) { m_hooks.runGuarded(handler); }
    void openFile(const QString& path) { m_hooks.openFile(path); }
    void notesWritten(const QString& path) { m_hooks.notesWritten(path); }
    std::optional<OtherSetup> chooseOtherSetup() { return m_hooks.chooseOtherSetup(); }
    Dialogs& dialogs() { return m_dialogs; }
    // The window tool windows are placed beside and parented to.
    QWidget& mainWindow() { return m_mainWindow; }

signals:
    // A user action, an undo or a redo has run and the main window shows the document it left, as setup
    // says (the same value shownSetup() gives).
    void setupShown(const tw::compare::ShownSetup& setup);
    // A file became the document (Open, a dropped file, the library's Open).
    void setupOpened(const QString& path);
    // Save, Save As or Copy To Track wrote bytes to path.
    void setupSaved(const QString& path, const QByteArray& bytes);
    // compareWith was asked: the tool windows show other beside the main window.
    void comparisonAsked(const tw::SetupDocument& other, const QString& title);

private:
    Hooks m_hooks;
    Dialogs& m_dialogs;
    QWidget& m_mainWindow;
};

} // namespace tw
