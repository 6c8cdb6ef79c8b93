/*
 * Lists the setup files of an installation in a sortable, filtered table and lets the user open,
 * copy and annotate them there. A scan started by refresh reports back to showScan, which fills
 * m_model; the table sees those entries only through m_filter, so a row of the view must pass
 * mapToSource before it indexes the model. The notes field belongs to the file in m_notesPath, and
 * m_notesPending says whether it holds unwritten typing. Changing the selection, opening, copying
 * and closing call saveNotes before they go on, so that typing ends up with the file it was meant
 * for.
 */
#include "gui/tools/SetupLibraryWindow.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/library/LibraryMessages.h"
#include "core/library/SetupCopy.h"
#include "core/library/SetupNotes.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "core/settings/SetupDirectories.h"
#include "core/setup/SetupImage.h"
#include "gui/tools/CopyToTrackDialog.h"
#include "gui/tools/HistoryKeeper.h"
#include "gui/tools/HistoryWindow.h"
#include "gui/ui/ToolWindowKeys.h"
#include "gui/ui/ToolWindowPlacement.h"
#include "gui/window/OpenSetup.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <set>

namespace tw {

namespace {

namespace msg = library::messages;
using library::LibraryModel;

constexpr int NotesLines = 4;
// A column of several possible chassis would push the notes out of sight; its cells show it whole as a tip.
constexpr int WidestColumnCharacters = 32;
constexpr int RowsMeasured = 100;

// The buddy gives the letter marked with & in the label its target: Alt with that letter moves the
// focus to the widget.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// Refills a filter list under its "all" entry, keeping the choice when it is still there.
void refillFilter(QComboBox* combo, const QString& all, const QStringList& names)
{
    // Index 0 is the "all" entry, so only a higher index counts as a choice to restore.
    const QString chosen = combo->currentIndex() > 0 ? combo->currentText() : QString();
    // Clearing and refilling move the current index several times. The filter hears nothing of it,
    // so the caller must pass the final choice on itself, as fillFilters does.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItem(all);
    combo->addItems(names);
    // findText gives -1 for a name that is gone; max turns that into 0, the "all" entry.
    combo->setCurrentIndex(std::max(0, combo->findText(chosen)));
}

// The set has removed exact duplicates but orders capitals before small letters: "Zed" comes
// before "adam" in it and after "adam" here. Names that differ only in case both stay.
QStringList sortedNames(const std::set<QString>& names)
{
    QStringList list(names.begin(), names.end());
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return list;
}

// Canonical paths resolve links and dots, so two spellings of one file compare equal. The path is
// empty for a file that does not exist; without the check two missing files would count as the
// same.
bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

// The order matters: the filter gets its source before the table uses it, the controls exist
// before they are connected, and the connections stand before refresh starts a scan whose result
// they deliver. The main window is the parent and deletes this one, while Qt::Window keeps it a
// window of its own.
SetupLibraryWindow::SetupLibraryWindow(OpenSetup& setup) : QWidget(&setup.mainWindow(), Qt::Window), m_setup(setup)
{
    setObjectName("SetupLibraryWindow");
    setWindowTitle(tr("Setup Library"));
    m_filter.setSourceModel(&m_model);
    buildControls();
    connectControls();
    resize(1000, 600);
    refresh();
}

// Notes is a child widget, deleted by the QWidget base only after this body has run, so its text
// can still be read here. A pending flag implies a path, since it is set only while m_notesPath is
// filled.
SetupLibraryWindow::~SetupLibraryWindow()
{
    // The main window may be going too: write what was typed, and touch nothing of its state.
    // Emptied notes cannot be asked about now: their file stays.
    if (m_notesPending && !Notes->toPlainText().trimmed().isEmpty())
        library::writeNotes(m_notesPath, Notes->toPlainText());
}

// Runs before connectControls, so filling the lists here reaches no slot. The layouts nest from
// the top down: filter row, table, row of buttons, notes, status row.
void SetupLibraryWindow::buildControls()
{
    // Made in the order Tab visits them.
    Search = new QLineEdit(this);
    Search->setObjectName("Search");
    Search->setClearButtonEnabled(true);
    Search->setPlaceholderText(tr("Any column"));
    Search->setAccessibleName(tr("Search"));
    const auto makeFilter = [this](const char* name, const QString& description) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(name);
        combo->setAccessibleDescription(description);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return combo;
    };
    ModFilter = makeFilter("ModFilter", tr("Mod"));
    PlayerFilter = makeFilter("PlayerFilter", tr("Player"));
    TrackFilter = makeFilter("TrackFilter", tr("Track"));
    CmdRefresh = new QPushButton(tr("&Refresh"), this);
    CmdRefresh->setObjectName("CmdRefresh");
    CmdRefresh->setToolTip(tr("Read the installation again (F5)"));

    List = new QTableView(this);
    List->setObjectName("List");
    List->setAccessibleName(tr("Setup files"));
    // setModel also makes the selection model that connectControls connects to. Setting a model
    // again later would replace it and leave those connections on the old one.
    List->setModel(&m_filter);
    List->setSortingEnabled(true);
    // Switching sorting on sorts at once by whatever column the header marks; this call then makes
    // the player the first order.
    List->sortByColumn(LibraryModel::Player, Qt::AscendingOrder);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setWordWrap(false);
    List->verticalHeader()->hide();
    // One fixed height serves every row because word wrap is off: a cell is a single line of text
    // with 6 pixels to spare.
    List->verticalHeader()->setDefaultSectionSize(List->fontMetrics().height() + 6);
    List->horizontalHeader()->setStretchLastSection(true);
    List->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Column widths from the rows in view and a few beyond: measuring thousands would hold up the window.
    List->horizontalHeader()->setResizeContentsPrecision(RowsMeasured);

    CmdOpen = new QPushButton(tr("&Open"), this);
    CmdOpen->setObjectName("CmdOpen");
    CmdOpen->setToolTip(tr("Open the setup in the main window (Enter)"));
    CmdCopy = new QPushButton(tr("&Copy To Track..."), this);
    CmdCopy->setObjectName("CmdCopy");

    Notes = new QPlainTextEdit(this);
    Notes->setObjectName("Notes");
    Notes->setAccessibleName(tr("Notes"));
    // Tab would otherwise type a tab character and hold the keyboard user in the field.
    Notes->setTabChangesFocus(true);
    Notes->setPlaceholderText(tr("Notes of the selected setup"));
    // Room for the text lines, the frame above and below, and 8 pixels more. With a line spacing
    // of 15 and a frame of 1 that is 15 * 4 + 2 * 1 + 8 = 70 pixels.
    Notes->setFixedHeight(Notes->fontMetrics().lineSpacing() * NotesLines + 2 * Notes->frameWidth() + 8);

    Status = new QLabel(this);
    Status->setObjectName("Status");
    Progress = new QProgressBar(this);
    Progress->setObjectName("Progress");
    Progress->setAccessibleName(tr("Reading setup files"));
    Progress->setMaximumWidth(240);
    Progress->hide();

    auto* filters = new QHBoxLayout;
    filters->addWidget(buddyLabel(tr("&Search:"), Search, this));
    filters->addWidget(Search, 1);
    filters->addWidget(buddyLabel(tr("&Mod:"), ModFilter, this));
    filters->addWidget(ModFilter);
    filters->addWidget(buddyLabel(tr("&Player:"), PlayerFilter, this));
    filters->addWidget(PlayerFilter);
    filters->addWidget(buddyLabel(tr("&Track:"), TrackFilter, this));
    filters->addWidget(TrackFilter);
    filters->addWidget(CmdRefresh);

    auto* actions = new QHBoxLayout;
    actions->addWidget(CmdOpen);
    actions->addWidget(CmdCopy);
    actions->addStretch(1);

    auto* status = new QHBoxLayout;
    status->addWidget(Status, 1);
    status->addWidget(Progress);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(List, 1);
    layout->addLayout(actions);
    layout->addWidget(buddyLabel(tr("&Notes:"), Notes, this));
    layout->addWidget(Notes);
    layout->addLayout(status);

    // Each list holds its "all" entry from the start, so index 0 exists before the first scan has
    // ended.
    refillFilter(ModFilter, tr("All Mods"), {});
    refillFilter(PlayerFilter, tr("All Players"), {});
    refillFilter(TrackFilter, tr("All Tracks"), {});
    // Sets Open and Copy To Track to their state for a list without rows.
    selectionChanged();
}

// Needs every control in place, and the table's model set. Most connections have this window as
// their context, so they end with it.
void SetupLibraryWindow::connectControls()
{
    connect(&m_scanner, &library::LibraryScanner::scanned, this, &SetupLibraryWindow::showScan);
    connect(&m_scanner, &library::LibraryScanner::progress, this, &SetupLibraryWindow::showProgress);
    connect(&m_setup, &OpenSetup::setupShown, this, &SetupLibraryWindow::followInstallation);

    connect(Search, &QLineEdit::textChanged, &m_filter, &library::LibraryFilter::setSearch);
    // Only the entries of real mods carry a number as their data. "All Mods" has none and becomes
    // -1, so the choice does not depend on the text shown.
    connect(ModFilter, &QComboBox::currentIndexChanged, this,
            [this] { m_filter.setMod(ModFilter->currentData().isValid() ? ModFilter->currentData().toInt() : -1); });
    // Players and tracks are filtered by name. The "all" entry passes a null string instead of its
    // own translated caption, which would be taken for a name.
    connect(PlayerFilter, &QComboBox::currentIndexChanged, this,
            [this] { m_filter.setPlayer(PlayerFilter->currentIndex() > 0 ? PlayerFilter->currentText() : QString()); });
    connect(TrackFilter, &QComboBox::currentIndexChanged, this,
            [this] { m_filter.setTrack(TrackFilter->currentIndex() > 0 ? TrackFilter->currentText() : QString()); });
    connect(CmdRefresh, &QPushButton::clicked, this, &SetupLibraryWindow::refresh);
    auto* f5 = new QShortcut(QKeySequence::Refresh, this);
    connect(f5, &QShortcut::activated, this, &SetupLibraryWindow::refresh);
    // A plain QWidget does not react to Escape as a dialog does. Going through close also runs
    // closeEvent, which saves the notes.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    addToolWindowKeys(*this, QStringLiteral("Setup Library"));
    searchLeadsInto(*Search, *List);

    // Enter and a double click both activate a row.
    connect(List, &QAbstractItemView::activated, this, &SetupLibraryWindow::openCurrent);
    connect(CmdOpen, &QPushButton::clicked, this, &SetupLibraryWindow::openCurrent);
    connect(CmdCopy, &QPushButton::clicked, this, &SetupLibraryWindow::askCopyTarget);
    // The row's commands on its context menu (the menu key or a right click).
    List->setContextMenuPolicy(Qt::ActionsContextMenu);
    const std::pair<QString, std::function<void()>> rowCommands[] = {
        {tr("&Open"), [this] { openCurrent(); }},
        {tr("&History..."), [this] { showCurrentHistory(); }},
        {tr("&Copy To Track..."), [this] { askCopyTarget(); }},
    };
    // The array ends with this function. connect keeps its own copy of each command, and the
    // actions belong to List.
    for (const auto& [text, command] : rowCommands) {
        auto* action = new QAction(text, List);
        connect(action, &QAction::triggered, this, command);
        List->addAction(action);
    }
    // There may be no keeper for the main window; the list then works without following new
    // versions.
    if (HistoryKeeper* keeper = HistoryKeeper::of(m_setup.mainWindow()))
        connect(keeper, &HistoryKeeper::versionsChanged, this, &SetupLibraryWindow::showHistory);
    // Open depends on the current row, Copy To Track and the notes on the selected rows, and
    // either can change without the other. When both signals come for one click, the second finds
    // the path unchanged and leaves the notes alone.
    connect(List->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SetupLibraryWindow::selectionChanged);
    connect(List->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SetupLibraryWindow::selectionChanged);

    // Written when the user leaves the field or presses Ctrl+S in it; until then the field's own Undo
    // takes typing back.
    connect(Notes, &QPlainTextEdit::textChanged, this, [this] { m_notesPending = !m_notesPath.isEmpty(); });
    // The field has no signal for losing the focus, so its events are watched in eventFilter.
    Notes->installEventFilter(this);
    // WidgetShortcut limits the key to the time when the field itself has the focus.
    auto* save = new QShortcut(QKeySequence::Save, Notes, nullptr, nullptr, Qt::WidgetShortcut);
    connect(save, &QShortcut::activated, this, &SetupLibraryWindow::saveNotes);

    // The status counts the rows of the filter, not of the model, so it is written anew on each of
    // the signals by which the filter reports changed rows.
    connect(&m_filter, &QAbstractItemModel::modelReset, this, &SetupLibraryWindow::showStatus);
    connect(&m_filter, &QAbstractItemModel::layoutChanged, this, &SetupLibraryWindow::showStatus);
    connect(&m_filter, &QAbstractItemModel::rowsInserted, this, &SetupLibraryWindow::showStatus);
    connect(&m_filter, &QAbstractItemModel::rowsRemoved, this, &SetupLibraryWindow::showStatus);
}

// Only starts the scan. The rows shown so far stay until showScan replaces them, and the status
// text with them.
void SetupLibraryWindow::refresh()
{
    m_scanner.scan(m_setup.place().installDir);
    Status->setText(msg::Reading);
}

// The signal can also come while the installation is still the same one. Comparing with the folder
// scanned last avoids reading everything again for each setup shown.
void SetupLibraryWindow::followInstallation()
{
    if (m_setup.place().installDir != m_scanner.installDir())
        refresh();
}

// The last report hides the bar: 39 of 40 shows it, 40 of 40 does not. A total of 0 hides it too,
// where QProgressBar would otherwise show its busy state.
void SetupLibraryWindow::showProgress(int done, int total)
{
    Progress->setMaximum(total);
    Progress->setValue(done);
    Progress->setVisible(done < total);
}

void SetupLibraryWindow::showScan(const library::LibraryScan& scan)
{
    Progress->hide();
    // Both counts are stored before setEntries, because a change of the model can run showStatus
    // at once, and that reads them.
    m_leftOut = scan.leftOut;
    m_namesNotUtf8 = scan.namesNotUtf8;
    // Asked before the new entries go in. Columns are fitted only when the list was empty, so
    // widths the user has dragged survive later scans.
    const bool first = m_model.rowCount() == 0;
    m_model.setEntries(scan.entries);
    showHistory();
    fillFilters(scan);
    if (first)
        fitColumns();
    // A model that is reset drops the view's selection without a selectionChanged signal, so
    // buttons and notes are brought into line here.
    selectionChanged();
    showStatus();
}

void SetupLibraryWindow::fitColumns()
{
    List->resizeColumnsToContents();
    // With an average character of 7 pixels the limit is 7 * 32 = 224: a column of 400 shrinks to
    // 224, one of 90 keeps its width.
    const int widest = List->fontMetrics().averageCharWidth() * WidestColumnCharacters;
    // The file's name is what the user looks for: it keeps its whole width.
    for (int column = 0; column < LibraryModel::ColumnCount; ++column)
        if (column != LibraryModel::File)
            List->setColumnWidth(column, std::min(List->columnWidth(column), widest));
}

// The mods come from what is installed, so a mod without any setup is listed too; players and
// tracks come from the files the scan found.
void SetupLibraryWindow::fillFilters(const library::LibraryScan& scan)
{
    const QString chosenMod = ModFilter->currentIndex() > 0 ? ModFilter->currentText() : QString();
    {
        // refillFilter does not fit here, as each entry also carries its mod number. The block
        // ends the silence before the filter is set below.
        const QSignalBlocker block(ModFilter);
        ModFilter->clear();
        ModFilter->addItem(tr("All Mods"));
        for (int16_t mod : catalogue::installedModIndexes(scan.installDir))
            ModFilter->addItem(catalogue::modName(mod), int(mod));
        ModFilter->setCurrentIndex(std::max(0, ModFilter->findText(chosenMod)));
    }
    // The lists were refilled with their signals blocked. A choice that has vanished and fallen
    // back to "all" reaches the filter only through this call and the two at the end.
    m_filter.setMod(ModFilter->currentData().isValid() ? ModFilter->currentData().toInt() : -1);

    std::set<QString> players{};
    std::set<QString> tracks{};
    for (const library::LibraryEntry& e : scan.entries) {
        players.insert(e.player);
        tracks.insert(e.track);
    }
    refillFilter(PlayerFilter, tr("All Players"), sortedNames(players));
    refillFilter(TrackFilter, tr("All Tracks"), sortedNames(tracks));
    m_filter.setPlayer(PlayerFilter->currentIndex() > 0 ? PlayerFilter->currentText() : QString());
    m_filter.setTrack(TrackFilter->currentIndex() > 0 ? TrackFilter->currentText() : QString());
}

void SetupLibraryWindow::showStatus()
{
    // During the first scan there is nothing to count yet, so the text set by refresh stays
    // instead of a count of zero.
    if (m_scanner.isScanning() && m_model.rowCount() == 0)
        return;
    QString text = msg::shown(m_filter.rowCount(), m_model.rowCount());
    if (m_leftOut > 0)
        text += QStringLiteral(".  ") + msg::leftOut(m_leftOut, m_namesNotUtf8);
    Status->setText(text + '.');
}

QStringList SetupLibraryWindow::selectedPaths() const
{
    // selectedRows gives no promise of order, so the rows are sorted by their place in the view,
    // before mapToSource turns them into rows of the model.
    QModelIndexList rows = List->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& row : rows)
        paths << m_model.entry(m_filter.mapToSource(row).row()).path;
    return paths;
}

// Brings buttons and notes in line with the selection. The notes field serves exactly one file:
// with none or several selected the path is empty, and the field is cleared and disabled.
void SetupLibraryWindow::selectionChanged()
{
    const QStringList selected = selectedPaths();
    CmdOpen->setEnabled(List->currentIndex().isValid());
    CmdCopy->setEnabled(!selected.isEmpty());
    const QString path = selected.size() == 1 ? selected.front() : QString();
    // Setting the text again would throw away unwritten typing, the cursor's place and the Undo
    // steps.
    if (path == m_notesPath)
        return;
    // Must come before m_notesPath changes, since saveNotes writes the field's text to that path.
    saveNotes();
    m_notesPath = path;
    // Loading text is not typing: without the block textChanged would mark the notes just read as
    // pending.
    const QSignalBlocker block(Notes);
    Notes->setPlainText(path.isEmpty() ? QString() : library::readNotes(path));
    Notes->setEnabled(!path.isEmpty());
}

bool SetupLibraryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Notes && event->type() == QEvent::FocusOut)
        saveNotes();
    // The event is passed on, so the field still handles the loss of focus itself.
    return QWidget::eventFilter(watched, event);
}

void SetupLibraryWindow::saveNotes()
{
    if (!m_notesPending)
        return;
    // Cleared before any dialog opens: a dialog takes the focus from the field, which calls
    // saveNotes again, and that second call must return at once.
    m_notesPending = false;
    const QString notes = Notes->toPlainText();
    if (notes.trimmed().isEmpty()) {
        // The question is asked only when the file holds notes to lose. On "no" they go back into
        // the field, with signals blocked so that they do not count as typing.
        const QString before = library::readNotes(m_notesPath);
        if (!before.trimmed().isEmpty() &&
            !m_setup.dialogs().askYesNo(msg::removeNotes(paths::fileName(m_notesPath)))) {
            const QSignalBlocker block(Notes);
            Notes->setPlainText(before);
            return;
        }
    }
    if (!library::writeNotes(m_notesPath, notes)) {
        m_setup.dialogs().message(msg::notesNotSaved(paths::fileName(m_notesPath)), MessageIcon::Warning);
        return;
    }
    // The file may no longer be in the list after a later scan. Its notes are written all the
    // same; only the line in the list is skipped.
    if (const int row = m_model.rowOf(m_notesPath); row >= 0)
        m_model.setNotesLine(row, library::firstLineOf(Notes->toPlainText()));
    m_setup.notesWritten(m_notesPath);
}

// Works on the current row, not on the selection: with five rows selected it still opens one file.
void SetupLibraryWindow::openCurrent()
{
    const QModelIndex current = List->currentIndex();
    if (!current.isValid())
        return;
    // Typed notes reach their file first, so whatever reads it while opening finds them.
    saveNotes();
    const QString path = m_model.entry(m_filter.mapToSource(current).row()).path;
    m_setup.openFile(path);
}

// Without a keeper, a database or a scanned folder the model stays as it is. The database is asked
// by the canonical folder, while the model gets the folder as the scanner spells it.
void SetupLibraryWindow::showHistory()
{
    HistoryKeeper* keeper = HistoryKeeper::of(m_setup.mainWindow());
    history::HistoryDatabase* db = keeper ? keeper->database() : nullptr;
    const QString installDir = m_scanner.installDir();
    if (db && !installDir.isEmpty())
        m_model.setHistory(installDir, db->filesOf(QFileInfo(installDir).canonicalFilePath()));
}

void SetupLibraryWindow::showCurrentHistory()
{
    const QModelIndex current = List->currentIndex();
    // The qualifier is needed: inside the class the plain name finds the member showHistory, which
    // takes no arguments.
    if (current.isValid())
        tw::showHistory(m_setup, m_model.entry(m_filter.mapToSource(current).row()).path);
}

void SetupLibraryWindow::askCopyTarget()
{
    const QStringList selected = selectedPaths();
    if (selected.isEmpty())
        return;
    // The paths were just taken from the model, so rowOf finds the first one. The dialog lives on
    // after exec returns, which lets its two choices be read.
    CopyToTrackDialog dialog(m_scanner.installDir(), m_model.entry(m_model.rowOf(selected.front())).player, this);
    if (dialog.exec() == QDialog::Accepted)
        copyToTrack(dialog.Player->currentText(), dialog.Track->currentText());
}

// The source must be a row of the model. Of several possible mods the first is recorded; without
// any mod, or when the copy cannot be read back, no version is kept.
void SetupLibraryWindow::recordCopy(const QString& source, const QString& target)
{
    // A copy is a save of the file it makes: it keeps a version.
    const std::vector<int16_t>& mods = m_model.entry(m_model.rowOf(source)).mods;
    HistoryKeeper* keeper = HistoryKeeper::of(m_setup.mainWindow());
    if (!keeper || mods.empty())
        return;
    if (const files::FileRead copied = files::readFileAtMost(target, format::LongLength))
        keeper->recordSaved(target, copied.bytes, mods.front());
}

void SetupLibraryWindow::copyToTrack(const QString& player, const QString& track)
{
    // The copy takes the notes from their file, so typing still in the field has to be written
    // first.
    saveNotes();
    Dialogs& dialogs = m_setup.dialogs();
    const QString folder = paths::resolve(settings::setupDirectoryPath(m_scanner.installDir(), player, track));
    // The list is built once before the loop, so a selection that changes meanwhile does not alter
    // what is copied.
    for (const QString& source : selectedPaths()) {
        const QString name = paths::fileName(source);
        const QString target = paths::join(folder, name);
        // Copying a file into the folder it already lies in is passed over, before the user could
        // be asked to overwrite it with itself.
        if (sameFile(source, target))
            continue;
        if (QFileInfo::exists(target) && !dialogs.askYesNo(msg::overwrite(name, player, track)))
            continue;
        // Both outcomes that leave a new setup in place keep a version and announce the notes,
        // even when the notes failed to follow; an unchanged target only brings a warning. Each
        // file is judged alone, and the loop goes on.
        switch (library::copySetupWithNotes(source, target)) {
        case library::CopyOutcome::Copied:
            recordCopy(source, target);
            m_setup.notesWritten(target);
            break;
        case library::CopyOutcome::TargetAsItWas:
            dialogs.message(msg::notCopied(name, folder), MessageIcon::Warning);
            break;
        case library::CopyOutcome::SetupWithoutNotes:
            dialogs.message(msg::copiedWithoutNotes(name, folder), MessageIcon::Warning);
            recordCopy(source, target);
            m_setup.notesWritten(target);
            break;
        }
    }
    // Shown now rather than when the folder's watch reports it.
    m_scanner.scan(m_scanner.installDir());
}

void SetupLibraryWindow::closeEvent(QCloseEvent* event)
{
    // Here the user can still be asked about emptied notes; the destructor cannot do that.
    saveNotes();
    QWidget::closeEvent(event);
}

// Keeps to one library window per main window by looking among its direct children. A new window
// scans in its constructor, so only one found again needs refresh.
void showSetupLibrary(OpenSetup& setup)
{
    auto* window = setup.mainWindow().findChild<SetupLibraryWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new SetupLibraryWindow(setup);
        placeToolWindow(*window, setup.mainWindow());
    } else {
        window->refresh();
    }
    window->show();
    window->raise();
    window->activateWindow();
    // Typing goes into Search, never into the notes of a row selected before.
    window->Search->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace tw
