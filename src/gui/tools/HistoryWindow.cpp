/*
 * Lists the stored versions of one setup file and lets the user compare, restore or export the
 * selected one. reload is the centre: signals from the open setup and the keeper, and showFile,
 * lead to it, and it loads the model for shownPath and puts the selection back. An empty m_path
 * means the window follows the main window's file, while a set one pins it to that file. Compare
 * and restore decode the version through selectedDocument; saving under a new name copies the
 * stored bytes as they are.
 */
#include "gui/tools/HistoryWindow.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Files.h"
#include "core/platform/Paths.h"
#include "gui/tools/HistoryKeeper.h"
#include "gui/ui/ToolWindowPlacement.h"
#include "gui/window/OpenSetup.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace tw {

namespace {

// Rows the header looks at when it fits a column to its contents, which bounds the work of a
// reload on a long history.
constexpr int RowsMeasured = 50;
constexpr int SummaryCharacters = 60;
// The complaints are read in full in the cell's tooltip; the columns the user types in stay in view.
constexpr int ComplaintsCharacters = 20;

} // namespace

HistoryWindow::HistoryWindow(OpenSetup& setup, HistoryKeeper& keeper)
    : QWidget(&setup.mainWindow(), Qt::Window), m_setup(setup), m_keeper(keeper)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    // Has to come before the connections below: Status is a receiver there and is null until the
    // controls are built.
    buildControls();
    connect(&setup, &OpenSetup::setupOpened, this, [this] {
        if (m_path.isEmpty())
            reload();
    });
    connect(&setup, &OpenSetup::setupSaved, this, [this] { reload(); });
    // Revert and the mod lists leave the file behind: the window follows the main window's.
    connect(&setup, &OpenSetup::setupShown, this, [this] {
        // m_shown holds the path of the last reload, so showing the same file again does not
        // reload the list.
        if (m_path.isEmpty() && m_shown != m_setup.place().filePath)
            reload();
    });
    connect(&keeper, &HistoryKeeper::versionsChanged, this, [this] { reload(); });
    connect(&m_model, &history::VersionListModel::refused, Status, &QLabel::setText);
    connect(&m_model, &history::VersionListModel::edited, Status, &QLabel::clear);
    // An edit goes out through the keeper's own signal: the keeper then asks for the best lap
    // again, and the connection to versionsChanged above reloads this list.
    connect(&m_model, &history::VersionListModel::edited, &keeper, &HistoryKeeper::versionsChanged);
    resize(fontMetrics().averageCharWidth() * 120, fontMetrics().height() * 28);
}

void HistoryWindow::buildControls()
{
    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    List = new QTableView(this);
    List->setObjectName(QStringLiteral("List"));
    List->setAccessibleName(tr("Versions"));
    // setModel creates the selection model, so it must run before selectionModel() is connected at
    // the end of this method.
    List->setModel(&m_model);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    List->setWordWrap(false);
    // Tab moves on to the buttons instead of stepping from cell to cell.
    List->setTabKeyNavigation(false);
    List->verticalHeader()->hide();
    List->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    List->verticalHeader()->setDefaultSectionSize(List->fontMetrics().height() + 6);
    List->horizontalHeader()->setStretchLastSection(true);
    List->horizontalHeader()->setResizeContentsPrecision(RowsMeasured);

    CmdCompare = new QPushButton(tr("&Compare With This Version"), this);
    CmdCompare->setObjectName(QStringLiteral("CmdCompare"));
    CmdRestore = new QPushButton(tr("&Restore This Version"), this);
    CmdRestore->setObjectName(QStringLiteral("CmdRestore"));
    CmdRestore->setToolTip(tr("Put this version in the main window as one step Undo takes back; Save writes it"));
    CmdSaveAs = new QPushButton(tr("Save &As New File..."), this);
    CmdSaveAs->setObjectName(QStringLiteral("CmdSaveAs"));
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);

    auto* hint = new QLabel(tr("Type a lap time (m:ss.sss), the conditions or notes into a version's row."), this);
    hint->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdCompare);
    buttons->addWidget(CmdRestore);
    buttons->addWidget(CmdSaveAs);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileLabel);
    layout->addWidget(List, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    layout->addWidget(Status);

    connect(CmdCompare, &QPushButton::clicked, this, &HistoryWindow::compareSelected);
    connect(CmdRestore, &QPushButton::clicked, this, &HistoryWindow::restoreSelected);
    connect(CmdSaveAs, &QPushButton::clicked, this, &HistoryWindow::saveSelectedAs);
    connect(List->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HistoryWindow::selectionChanged);
    // A model reset clears the selection without emitting selectionChanged, so the buttons are
    // brought up to date from here as well.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &HistoryWindow::selectionChanged);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QString HistoryWindow::shownPath() const
{
    return m_path.isEmpty() ? m_setup.place().filePath : m_path;
}

void HistoryWindow::showFile(const QString& path)
{
    m_path = path;
    reload();
}

void HistoryWindow::reload()
{
    const QString path = shownPath();
    m_shown = path;
    // Taken before the load and kept as an id, because a newly added version shifts the row
    // numbers. 0 stands for no selection.
    const qint64 selected = selectedRow() >= 0 ? m_model.version(selectedRow()).id : 0;
    // With no file there is nothing to look up, so the database is not opened for it.
    history::HistoryDatabase* db = path.isEmpty() ? nullptr : m_keeper.database();
    m_model.load(db, path.isEmpty() ? history::FileKey{} : m_keeper.keyOf(path));
    setWindowTitle(path.isEmpty() ? tr("History") : tr("History - %1").arg(paths::fileName(path)));
    if (path.isEmpty())
        FileLabel->setText(tr("The setup in the main window is not saved in a file yet."));
    else if (!db)
        FileLabel->setText(tr("No history is kept: the setup history cannot be used."));
    else
        FileLabel->setText(
            tr("%1 of %2")
                .arg(m_model.rowCount() == 1 ? tr("1 version") : tr("%1 versions").arg(m_model.rowCount()),
                     QDir::toNativeSeparators(path)));
    if (m_model.rowCount() > 0) {
        List->resizeColumnToContents(history::VersionListModel::Time);
        List->resizeColumnToContents(history::VersionListModel::LapTime);
        // Fits each column to its contents, then caps it. With an average character of 7 pixels
        // the summary stops at 60 * 7 = 420 and the complaints at 20 * 7 = 140; narrower contents
        // keep their own width.
        for (const auto& [column, characters] :
             {std::pair{history::VersionListModel::Summary, SummaryCharacters},
              std::pair{history::VersionListModel::Complaints, ComplaintsCharacters}}) {
            List->resizeColumnToContents(column);
            List->setColumnWidth(
                column, std::min(List->columnWidth(column), List->fontMetrics().averageCharWidth() * characters));
        }
        // Falls back to the first row when the remembered id is not in the list, as after a switch
        // to another file.
        int row = 0;
        for (int r = 0; r < m_model.rowCount(); ++r)
            if (m_model.version(r).id == selected)
                row = r;
        List->selectRow(row);
    }
    // Called directly so that the buttons are also right when the list is empty and no row was
    // selected above.
    selectionChanged();
}

int HistoryWindow::selectedRow() const
{
    const QModelIndexList rows = List->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void HistoryWindow::selectionChanged()
{
    const bool one = selectedRow() >= 0;
    CmdCompare->setEnabled(one);
    CmdRestore->setEnabled(one);
    CmdSaveAs->setEnabled(one);
}

std::optional<SetupDocument> HistoryWindow::selectedDocument()
{
    const int row = selectedRow();
    history::HistoryDatabase* db = m_keeper.database();
    if (row < 0 || !db)
        return std::nullopt;
    const history::Version& version = m_model.version(row);
    const std::optional<QByteArray> bytes = db->bytes(version.id);
    // recorder() is not null here: it comes from the same opening as the database checked above.
    std::optional<SetupDocument> document =
        bytes ? m_keeper.recorder()->document(version, *bytes) : std::optional<SetupDocument>();
    // Two failures end here: bytes that were read but do not decode name the mod, and bytes that
    // could not be fetched show the database's own error.
    if (!document)
        Status->setText(bytes ? tr("This version cannot be read as a setup of %1.").arg(version.mod) : db->error());
    return document;
}

void HistoryWindow::compareSelected()
{
    const std::optional<SetupDocument> other = selectedDocument();
    if (!other)
        return;
    const history::Version& version = m_model.version(selectedRow());
    m_setup.compareWith(
        *other, tr("%1 of %2")
                    .arg(paths::fileName(version.file.path), m_model.data(m_model.index(selectedRow(), 0)).toString()));
}

void HistoryWindow::restoreSelected()
{
    std::optional<SetupDocument> restored = selectedDocument();
    if (!restored)
        return;
    // The version's values under the name and format the main window saves with.
    SetupContent content = *restored;
    content.SetupFileName = m_setup.document().SetupFileName;
    content.ShortFormat = m_setup.document().ShortFormat;
    m_setup.applyEdit(content, tr("Restore This Version"));
}

void HistoryWindow::saveSelectedAs()
{
    const int row = selectedRow();
    history::HistoryDatabase* db = m_keeper.database();
    if (row < 0 || !db)
        return;
    // A copy, not a reference into the model, so it does not depend on the list staying unchanged
    // while the dialog is open.
    const history::Version version = m_model.version(row);
    const std::optional<QByteArray> bytes = db->bytes(version.id);
    if (!bytes) {
        Status->setText(db->error());
        return;
    }
    // The part after the last dot: "wet.v2.abc" gives "abc". The new file keeps the extension of
    // the version's file because its bytes are written unconverted.
    const QString extension = paths::fileName(version.file.path).section('.', -1);
    FileDialogRequest request;
    request.filter = "." + extension;
    request.overwritePrompt = true;
    request.initialName = paths::join(paths::directoryOf(shownPath()), "*." + extension);
    request.title = tr("Save As New File");
    const FileDialogResult chosen = m_setup.dialogs().saveFile(request);
    if (chosen.cancelled)
        return;
    QString path = chosen.path;
    // Compared without regard to case: "Fast.ABC" stays as typed, "Fast" becomes "Fast.abc".
    if (!path.endsWith("." + extension, Qt::CaseInsensitive))
        path += "." + extension;
    if (!files::replaceFile(path, [&bytes](QIODevice& device) { return files::writeAll(device, *bytes); })) {
        m_setup.dialogs().message(
            tr("%1 could not be written; nothing was changed.").arg(QDir::toNativeSeparators(path)),
            MessageIcon::Warning);
        return;
    }
    // A mod the catalogue does not know leaves the file written but records no version for it.
    const std::optional<int16_t> mod = catalogue::modIndexOf(version.mod);
    if (mod)
        m_keeper.recordSaved(path, *bytes, *mod);
    Status->setText(tr("Written to %1.").arg(QDir::toNativeSeparators(path)));
}

void showHistory(OpenSetup& setup, const QString& path)
{
    QWidget& main = setup.mainWindow();
    HistoryKeeper* keeper = HistoryKeeper::of(main);
    if (!keeper)
        return;
    auto* window = main.findChild<HistoryWindow*>(QString(), Qt::FindDirectChildrenOnly);
    // An empty name matches by type alone. The window is a child of the main window, so a later
    // call finds the same one and leaves its placement alone.
    if (!window) {
        window = new HistoryWindow(setup, *keeper);
        placeToolWindow(*window, main);
    }
    // Runs for an existing window too: an empty path takes it from a pinned file back to following
    // the main window.
    window->showFile(path);
    window->show();
    window->raise();
    window->activateWindow();
    window->List->setFocus();
}

} // namespace tw
