/*
 * Builds the main window, joins its controls to their handlers and carries the document through
 * each user action. A click, list choice or menu command goes through runUserAction, which copies
 * the document, runs the guarded handler, records the result in the history and emits
 * documentShown; the change marks, notes line and save target follow that signal. Undo and redo
 * bypass runUserAction and reach the same signal through the history. The constructor does the
 * wiring, and Form_Load must run after it to read the settings and the starting setup. The
 * handlers work on the same m_state through m_ctx, and its Ended flag stops further work once the
 * program is ending.
 */
#include "gui/window/StartupForm.h"

#include "core/catalogue/CatalogueErrors.h"
#include "core/platform/Paths.h"
#include "core/platform/Platform.h"
#include "core/platform/ProgramEnd.h"
#include "core/setup/SetupImage.h"
#include "gui/ui/ControlHelpers.h"
#include "gui/ui/ScaledArea.h"
#include "gui/ui/WindowPlaces.h"
#include "gui/ui/WindowSizing.h"
#include "gui/window/ChangeMarks.h"
#include "gui/window/DocumentHistory.h"
#include "gui/window/FileWatch.h"
#include "gui/window/HandlerGuard.h"
#include "gui/window/OpenSetup.h"
#include "gui/window/RecentFilesMenu.h"
#include "gui/window/Render.h"
#include "gui/window/SetupNotesLine.h"
#include "gui/window/ShownOptions.h"
#include "gui/window/StatusLine.h"
#include "gui/window/WindowHandlers.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <tuple>

namespace tw {

StartupForm::StartupForm(Dialogs& dialogs, Platform& platform, QWidget* parent) : QMainWindow(parent)
{
    m_state.Locale = QLocale::system();
    m_controls = buildMainWindow(*this);
    // Made before the history, OpenSetup and the handlers, which all work through it; the pointers
    // to the first two are filled in as each is created.
    m_ctx = std::make_unique<FormContext>(FormContext{m_state, m_controls, dialogs, platform});
    m_history = new DocumentHistory(*m_ctx, this);
    m_ctx->history = m_history;
    // The step's render has shown the title already.
    connect(m_history, &DocumentHistory::documentRestored, this, &StartupForm::showSetup);
    buildEditMenu();
    // The hooks look up m_handlers, m_notes and m_recentFiles's neighbours through this window
    // when they are called, not now. They can therefore be set before those members exist, but
    // none that uses them may be called until the constructor has made them.
    OpenSetup::Hooks hooks;
    hooks.document = [this]() -> const SetupDocument& { return m_state.Document; };
    hooks.displayOptions = [this] { return shownOptions(m_state); };
    hooks.place = [this] {
        return SetupPlace{m_ctx->platform.programDirectory(), m_state.InstallDir, m_state.PlayerShown,
                          m_state.TrackShown, m_state.DocumentFile ? m_state.DocumentFile->canonicalPath : QString()};
    };
    // An edit from another window takes the same path as one made here: it is recorded under the
    // given name and announced through documentShown.
    hooks.applyEdit = [this](const SetupContent& content, const QString& name) {
        runUserAction(name, [&] {
            runUserHandler(*m_ctx, [&] {
                m_state.Document.replaceContent(content);
                tw::render(*m_ctx);
            });
        });
    };
    hooks.compareWith = [this](const SetupDocument& other, const QString& title) {
        emit m_openSetup->comparisonAsked(other, title);
    };
    hooks.chooseOtherSetup = [this] { return m_handlers->opening.chooseOtherSetup(); };
    // Hands out the rows last worked out by showSetup without making them again, so they are as
    // fresh as the last documentShown.
    hooks.shownSetup = [this]() -> const compare::ShownSetup& { return m_shown.current(); };
    hooks.runGuarded = [this](const std::function<void()>& handler) { runUserHandler(*m_ctx, handler); };
    hooks.openFile = [this](const QString& path) {
        runUserAction(
            QStringLiteral("Open"), [&] { runUserHandler(*m_ctx, [&] { m_handlers->opening.openSetupFile(path); }); },
            ActionKind::NoEdit);
    };
    hooks.notesWritten = [this](const QString& path) { m_notes->notesWritten(path); };
    m_openSetup = new OpenSetup(std::move(hooks), dialogs, *this, this);
    m_ctx->openSetup = m_openSetup;
    // The history and OpenSetup come first: handlers are given them when they are made.
    m_handlers = std::make_unique<WindowHandlers>(*m_ctx);
    // Qt calls slots in the order they were connected, so OpenSetup hears of a new shown setup
    // before the marks, the notes line and the save target do.
    connect(this, &StartupForm::documentShown, m_openSetup, &OpenSetup::setupShown);
    auto* marks = new ChangeMarks(m_controls, this);
    connect(this, &StartupForm::documentShown, marks, &ChangeMarks::showMarks);
    connectHandlers();
    m_notes = std::make_unique<SetupNotesLine>(m_controls, m_state);
    connect(this, &StartupForm::documentShown, this, [this] { m_notes->follow(); });
    // May fire before Form_Load has finished; followScale then keeps the scale and draws nothing.
    connect(m_controls.scaledArea, &ScaledArea::scaled, this, &StartupForm::followScale);
    connect(this, &StartupForm::documentShown, this,
            [this] { showSaveTarget(m_controls, m_state, m_handlers->directories); });
    watchFiles();
    setAcceptDrops(true);
    // Not kept in a member, as Form_Load finds it again through WindowPlaces::of.
    new WindowPlaces(paths::join(platform.programDirectory(), WindowPlacesFileName), *this);
}

void StartupForm::watchFiles()
{
    m_recentFiles =
        new RecentFilesMenu(*m_controls.MnuFile, m_controls.MnuSetupLibrary, m_ctx->platform.programDirectory(),
                            m_ctx->dialogs, [this](const QString& path) { m_openSetup->openFile(path); });
    connect(m_openSetup, &OpenSetup::setupOpened, m_recentFiles, &RecentFilesMenu::remember);
    // The path is made canonical because place() gives the canonical path of DocumentFile. For a
    // save under a new name to be remembered, DocumentFile must already stand for the new file
    // when setupSaved is emitted.
    connect(m_openSetup, &OpenSetup::setupSaved, m_recentFiles, [this](const QString& path) {
        // Copy To Track writes other files than the one being edited.
        if (QFileInfo(path).canonicalFilePath() == m_openSetup->place().filePath)
            m_recentFiles->remember(path);
    });
    m_fileWatch = new FileWatch(
        *this, *m_openSetup, m_ctx->dialogs, [this] { return m_state.Document.isModified(); },
        [this](const QString& path) {
            // Capturing path by reference is sound because runUserAction calls the action before
            // it returns. Reload is marked NoEdit, as Open is.
            runUserAction(
                QStringLiteral("Reload"),
                [this, &path] { runUserHandler(*m_ctx, [this, &path] { m_handlers->opening.reloadSetupFile(path); }); },
                ActionKind::NoEdit);
        });
}

// Defined here because destroying the unique_ptr members needs their complete types, which this
// file includes.
StartupForm::~StartupForm() = default;

void StartupForm::connectHandlers()
{
    // The lambdas below hold references into *m_handlers, so that object must stay in place for as
    // long as the controls can send signals.
    WindowHandlers& h = *m_handlers;
    FormControls& c = m_controls;
    // The accessible name of the button doubles as the name of the recorded action, so changing it
    // changes the text shown for Undo. Qt emits clicked for a press or click(), not for
    // setChecked, so ticking a box from code with setChecked starts no action.
    auto onClick = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
            runUserAction(button->accessibleName(), [&] { runControlHandler(*m_ctx, button, handler); });
        });
    };
    auto onPick = [this](QComboBox* combo, std::function<void()> handler) {
        // What the list chooses, as built: its description later carries a change mark too.
        const QString chooses = combo->accessibleDescription();
        // Qt emits activated when the user chooses an entry, even the one already shown, and not
        // for setCurrentIndex. With the description "Front spring" and the entry " 200 ", the
        // action is named "Front spring 200".
        connect(combo, &QComboBox::activated, this, [this, combo, chooses, handler] {
            runUserAction(chooses + ' ' + combo->currentText().trimmed(),
                          [&] { runControlHandler(*m_ctx, combo, handler); });
        });
    };
    auto onMenu = [this](QAction* action, ActionKind kind, std::function<void()> handler) {
        // The text is read when the command is triggered and cleaned of its menu marks: "Save
        // &As..." becomes "Save As".
        connect(action, &QAction::triggered, this, [this, action, kind, handler] {
            runUserAction(
                QString(action->text()).remove('&').remove(QStringLiteral("...")),
                [&] { runUserHandler(*m_ctx, handler); }, kind);
        });
    };

    // Some slots have no button in one or both directions, hence the tests for null; the slot
    // number is what tells the handler which value to step.
    for (int slot = 0; slot < StepButtonCount; ++slot) {
        if (c.CmdInc[slot])
            onClick(c.CmdInc[slot], [&h, slot] { h.steps.CmdInc_Click(slot); });
        if (c.CmdDec[slot])
            onClick(c.CmdDec[slot], [&h, slot] { h.steps.CmdDec_Click(slot); });
    }
    for (int i = 0; i < static_cast<int>(c.Combo1.size()); ++i)
        onPick(c.Combo1[i], [&h, i] { h.drivetrain.Combo1_Click(i); });
    for (int i = 0; i < static_cast<int>(c.OptUnits.size()); ++i)
        onClick(c.OptUnits[i], [&h, i] { h.display.OptUnits_Click(i); });

    const std::pair<QComboBox*, std::function<void()>> selectors[] = {
        {c.Combo2, [&h] { h.mods.Combo2_Click(); }},        {c.Combo3, [&h] { h.mods.Combo3_Click(); }},
        {c.Combo6, [&h] { h.mods.Combo6_Click(); }},        {c.Combo4, [&h] { h.directories.Combo4_Click(); }},
        {c.Combo5, [&h] { h.directories.Combo5_Click(); }}, {c.Combo7, [&h] { h.installs.Combo7_Click(); }},
    };
    for (const auto& [combo, handler] : selectors)
        onPick(combo, handler);

    // A check box is a QAbstractButton too, so onClick serves it and its accessible name also
    // becomes the action's name.
    const std::pair<QCheckBox*, std::function<void()>> boxes[] = {
        {c.AsymmetricCheck, [&h] { h.options.AsymmetricCheck_Click(); }},
        {c.FineCheck, [&h] { h.options.FineCheck_Click(); }},
        {c.RollBarConstTotal, [&h] { h.options.RollBarConstTotal_Click(); }},
        {c.SpringStiffnessProportional, [&h] { h.options.SpringStiffnessProportional_Click(); }},
    };
    for (const auto& [box, handler] : boxes)
        onClick(box, handler);

    // Commands that read, write or show files and windows edit nothing: they never become an undo step.
    const std::tuple<QAction*, ActionKind, std::function<void()>> menu[] = {
        {c.MnuNew, ActionKind::NoEdit, [&h] { h.session.MnuNew_Click(); }},
        {c.MnuOpen, ActionKind::NoEdit, [&h] { h.opening.MnuOpen_Click(); }},
        {c.MnuSave, ActionKind::NoEdit, [&h] { h.saving.MnuSave_Click(); }},
        {c.MnuSaveAs, ActionKind::NoEdit, [&h] { h.saving.MnuSaveAs_Click(); }},
        {c.MnuRevert, ActionKind::Edit, [&h] { h.opening.MnuRevert_Click(); }},
        {c.MnuExport, ActionKind::NoEdit, [&h] { h.saving.MnuExport_Click(); }},
        {c.MnuExit, ActionKind::NoEdit, [&h] { h.session.MnuExit_Click(); }},
        {c.MnuAddInstall, ActionKind::Edit, [&h] { h.installs.MnuAddInstall_Click(); }},
        {c.MnuDeleteInstall, ActionKind::Edit, [&h] { h.installs.MnuDeleteInstall_Click(); }},
        {c.MnuImportChassis, ActionKind::Edit, [&h] { h.tools.MnuImportChassis_Click(); }},
        {c.MnuImportDrivetrain, ActionKind::Edit, [&h] { h.tools.MnuImportDrivetrain_Click(); }},
        {c.MnuReverse, ActionKind::Edit, [&h] { h.tools.MnuReverse_Click(); }},
        {c.MnuShortFormat, ActionKind::Edit, [&h] { h.saving.MnuShortFormat_Click(); }},
        {c.MnuLongFormat, ActionKind::Edit, [&h] { h.saving.MnuLongFormat_Click(); }},
        {c.MnuHelp2, ActionKind::NoEdit, [&h] { h.help.MnuHelp2_Click(); }},
        {c.MnuShortcuts, ActionKind::NoEdit, [&h] { h.help.MnuShortcuts_Click(); }},
        {c.MnuAbout, ActionKind::NoEdit, [&h] { h.help.MnuAbout_Click(); }},
    };
    for (const auto& [action, kind, handler] : menu)
        onMenu(action, kind, handler);
}

void StartupForm::buildEditMenu()
{
    // The lambdas below keep this reference, so the history has to exist before the menu is built
    // and its stack must outlive the connections.
    QUndoStack& stack = m_history->stack();
    FormControls& c = m_controls;
    c.MnuUndo = c.MnuEdit->addAction(QStringLiteral("&Undo"));
    c.MnuUndo->setObjectName("MnuUndo");
    c.MnuUndo->setShortcut(QKeySequence::Undo);
    c.MnuRedo = c.MnuEdit->addAction(QStringLiteral("&Redo"));
    c.MnuRedo->setObjectName("MnuRedo");
    // Both common Redo keys are set outright, so they work whichever one the platform takes as its
    // standard.
    c.MnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The history's own texts ("Undo Reverse"), but the steps run guarded as every handler does.
    const auto follow = [&stack, &c] {
        c.MnuUndo->setEnabled(stack.canUndo());
        c.MnuUndo->setText(stack.canUndo() ? "&Undo " + stack.undoText() : QStringLiteral("&Undo"));
        c.MnuRedo->setEnabled(stack.canRedo());
        c.MnuRedo->setText(stack.canRedo() ? "&Redo " + stack.redoText() : QStringLiteral("&Redo"));
    };
    // The menu, not the window, as context: its actions go before the history does.
    connect(&stack, &QUndoStack::indexChanged, c.MnuEdit, follow);
    // Moving through the steps is covered by indexChanged; this also catches a change in what can
    // be undone that leaves the index where it was.
    connect(&stack, &QUndoStack::canUndoChanged, c.MnuEdit, follow);
    // Sets the starting state, since neither signal has been sent yet.
    follow();
    // Not run through runUserAction: that would record the undo as an action of its own. The
    // display is brought up to date by the history's documentRestored signal instead.
    connect(c.MnuUndo, &QAction::triggered, this,
            [this, &stack] { runUserHandler(*m_ctx, [&stack] { stack.undo(); }); });
    connect(c.MnuRedo, &QAction::triggered, this,
            [this, &stack] { runUserHandler(*m_ctx, [&stack] { stack.redo(); }); });
}

void StartupForm::runUserAction(const QString& name, const std::function<void()>& action, ActionKind kind)
{
    // A full copy, taken before the handler can touch the document, because the history is given
    // the earlier state to record the step against.
    const SetupDocument before = m_state.Document;
    m_history->beginAction();
    // Nothing is caught here. The actions passed in wrap their handlers in a guard; an exception
    // that got past it would skip the recording and the display below.
    action();
    // The handler may have ended the program, and then there is no step to record and nothing left
    // to show.
    if (m_state.Ended)
        return;
    m_history->record(before, name, kind);
    showWindowTitle(*m_ctx);
    showSetup();
}

void StartupForm::showSetup()
{
    // The cache is updated before the signal goes out, so a listener that asks for the shown setup
    // through the hook gets the same rows it was sent.
    emit documentShown(m_shown.update(m_state.Document, shownOptions(m_state)));
}

void StartupForm::closeEvent(QCloseEvent* event)
{
    // A close that comes after the program has ended is accepted at once, without asking about
    // unsaved changes a second time.
    if (m_state.Ended) {
        event->accept();
        return;
    }
    bool close = false;
    // QueryClose quits by throwing, so close stays false in that case and the test of Ended below
    // is what lets the window go. When the user declines, both are false and the window stays
    // open.
    runUserHandler(*m_ctx, [&] { close = m_handlers->session.QueryClose(); });
    if (close || m_state.Ended)
        event->accept();
    else
        event->ignore();
}

void StartupForm::followScale(const ResolutionScale& scale)
{
    // Stored even before loading is done, so that later drawing uses the current scale.
    m_state.ResolutionScaleX = scale.x;
    m_state.ResolutionScaleY = scale.y;
    if (!m_loaded)
        return;
    const SetupDocument& d = m_state.Document;
    // Guarded like a handler but not run as a user action: resizing the window changes no setup
    // and makes no undo step.
    runUserHandler(*m_ctx, [this, &d] {
        m_handlers->charts.DrawTorqueChart(d.ModIndex, d.ChassisIndex);
        m_handlers->charts.DrawSpeedBandsChart(d.ModIndex, d.ChassisIndex);
    });
}

namespace {

// The one local file of a setup file's size a drag carries, or nothing.
std::optional<QString> droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return std::nullopt;
    const QString path = data->urls().first().toLocalFile();
    // Size alone decides here, without reading the file. QFileInfo gives 0 for a file that does
    // not exist, which matches neither length; whether the contents can be used is settled when
    // the file is opened.
    const qint64 size = QFileInfo(path).size();
    if (size != format::ShortLength && size != format::LongLength)
        return std::nullopt;
    return path;
}

// Always a copy: a source that honours Move would delete the user's file after the drop.
template <typename Event> void acceptAsCopy(Event* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

void StartupForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Without Copy among the source's actions the drag is left unaccepted, since acceptAsCopy
    // could not keep its promise to leave the file in place.
    if (droppedFile(event->mimeData()) && (event->possibleActions() & Qt::CopyAction))
        acceptAsCopy(event);
}

void StartupForm::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = droppedFile(event->mimeData());
    // Tested again, as the file may have changed or gone since the drag entered the window.
    if (!path || !(event->possibleActions() & Qt::CopyAction))
        return;
    acceptAsCopy(event);
    // Goes through OpenSetup, as a choice from the recent files list does.
    m_openSetup->openFile(*path);
}

void StartupForm::SelectSavedUnits()
{
    // Must come before the index is used below: a saved -1 cast to size_t would become a huge
    // position. The check relies on endProgram not returning.
    if (m_state.UnitsIndex != 0 && m_state.UnitsIndex != 1)
        endProgram(m_ctx->dialogs, {catalogue::messages::CorruptedSettings, MessageIcon::Critical});
    selectOption(m_controls.OptUnits[static_cast<size_t>(m_state.UnitsIndex)]);
}

void StartupForm::Form_Load()
{
    FormState& s = m_state;
    WindowHandlers& h = *m_handlers;
    Platform& platform = m_ctx->platform;

    s.CommandLine = platform.commandLine();
    // These flags hold -1 for yes and 0 for no, so they are tested for zero or not zero.
    s.StartedWithFile = s.CommandLine.isEmpty() ? 0 : -1;
    h.loader.CheckLauncherPath();
    // Track and installation selection stay disarmed while the lists are filled and set from code,
    // so that this does not act like a user's choice; both are armed at the end.
    s.ModSelectArmed = -1;
    s.TrackSelectArmed = 0;
    s.FormulaSelectArmed = -1;
    s.InstallSelectArmed = 0;

    const ResolutionScale scale = ResizeForResolution(m_controls, platform, m_ctx->dialogs);
    s.ResolutionScaleX = scale.x;
    s.ResolutionScaleY = scale.y;
    // Any scaling this sets off only updates the stored scale, because m_loaded is still false.
    WindowPlaces::of(*this)->restoreMainWindow(*this);

    // The selections below each redraw a chart; drawn once, when all are made.
    h.charts.holdDrawing();
    // The installation list has to be in place before LoadStartingSetup, which passes the entries
    // of Combo7 to the launcher's lookup.
    h.installs.ReadProgramSettings();
    // The slot, offset, chassis, unit and engine tables are built into the program: nothing to fill.
    h.directories.InstallDirFromCommandLine();
    h.directories.RebuildPlayerList();
    // The order of these three is fixed: the starting setup may change ModIndex, LoadModData reads
    // the files of that mod, and DecodeSetup needs the image together with those tables.
    h.loader.LoadStartingSetup();
    h.loader.LoadModData();
    h.loader.DecodeSetup();
    h.mods.FillModSelectors();
    SelectSavedUnits();
    h.drivetrain.FillDrivetrainSelectors();
    // Comes after the selectors are filled and the units chosen, so the values are written once in
    // their final form.
    h.display.RefreshAllValues();
    // Must follow the last selection; until then the charts are held back.
    h.charts.releaseDrawing();

    // A file a launcher or a file manager named is one the user opened.
    if (s.StartedWithFile)
        m_recentFiles->remember(s.CommandLine);
    s.StartedWithFile = 0;
    s.TrackSelectArmed = -1;
    s.InstallSelectArmed = -1;
    // Makes the filled document the state later changes are measured against, so it has to follow
    // everything above that may alter it. It also has to precede showSetup, because
    // ShownSetupCache gives no rows for a document that has no separate base yet.
    s.Document.markUnchanged();
    showWindowTitle(*m_ctx);
    // From here on a change of scale redraws the charts.
    m_loaded = true;
    showSetup();
}

} // namespace tw
