/*
 * Compares the bytes of one file on disk with the copy last known here and shows a tool bar when
 * the two differ. Signals from OpenSetup start, renew or end the watch. Signals from the file
 * system watcher all lead to checkFile, which alone decides whether the bar appears, and the two
 * buttons lead to reload and ignore. An empty m_path means that nothing is watched, so each
 * handler has to cope with it.
 */
#include "gui/window/FileWatch.h"

#include "core/platform/Dialogs.h"
#include "gui/window/OpenSetup.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>

namespace tw {

namespace {

// No value means the file could not be opened; an empty file gives an empty array, so the two
// cases stay apart.
std::optional<QByteArray> fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Resolves links and relative parts so that two spellings of one path compare equal. Qt gives an
// empty string when the file does not exist.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// The label and buttons are created with m_bar as parent, so m_bar has to stay declared before
// them in the class: members are initialised in declaration order. Qt's parent chain deletes the
// widgets together with the window.
FileWatch::FileWatch(QMainWindow& window, OpenSetup& setup, Dialogs& dialogs, std::function<bool()> hasUnsavedEdits,
                     std::function<void(const QString& path)> reload)
    : QObject(&window), m_setup(setup), m_dialogs(dialogs), m_hasUnsavedEdits(std::move(hasUnsavedEdits)),
      m_reloadFile(std::move(reload)), m_bar(new QToolBar(QStringLiteral("File Changed"), &window)),
      m_text(new QLabel(m_bar)), m_reload(new QPushButton(QStringLiteral("&Reload"), m_bar)),
      m_ignore(new QPushButton(QStringLiteral("&Ignore"), m_bar))
{
    m_bar->setObjectName(QStringLiteral("FileChangedBar"));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    // Not one of the toolbars a user switches on and off.
    m_bar->toggleViewAction()->setVisible(false);
    m_text->setObjectName(QStringLiteral("FileChangedText"));
    m_reload->setObjectName(QStringLiteral("FileChangedReload"));
    m_ignore->setObjectName(QStringLiteral("FileChangedIgnore"));
    auto* row = new QWidget(m_bar);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 2, 6, 2);
    // The stretch of 1 gives spare width to the text and keeps the buttons at the right end.
    layout->addWidget(m_text, 1);
    layout->addWidget(m_reload);
    layout->addWidget(m_ignore);
    m_bar->addWidget(row);
    window.addToolBar(Qt::TopToolBarArea, m_bar);
    m_bar->hide();

    connect(m_reload, &QPushButton::clicked, this, &FileWatch::reload);
    connect(m_ignore, &QPushButton::clicked, this, &FileWatch::ignore);
    // A program that saves through a new file and a rename replaces the file the watch was on: the
    // folder's watch sees the new one.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::checkFile);
    // Both signals carry a path, which checkFile does not take: it works from m_path, so a change
    // to a neighbouring file ends at the byte comparison.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::checkFile);
    connect(&setup, &OpenSetup::setupOpened, this, [this](const QString& path) {
        if (const std::optional<QByteArray> bytes = fileBytes(path))
            watch(path, *bytes);
    });
    connect(&setup, &OpenSetup::setupSaved, this, [this](const QString& path, const QByteArray& bytes) {
        // Copy To Track writes other files.
        if (canonical(path) == m_setup.place().filePath)
            watch(path, bytes);
    });
    connect(&setup, &OpenSetup::setupShown, this, &FileWatch::followDocument);
}

// Expects bytes to be what the document now matches. Dropping the former watch first also hides a
// bar that spoke of the previous file or state.
void FileWatch::watch(const QString& path, const QByteArray& bytes)
{
    stopWatching();
    m_path = canonical(path);
    m_known = bytes;
    m_watcher.addPath(m_path);
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
}

void FileWatch::stopWatching()
{
    // Qt prints a warning when removePaths gets an empty list, hence the two tests.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_path.clear();
    m_bar->hide();
}

void FileWatch::followDocument()
{
    // Showing the same file again keeps the watch and m_known; another path, or none, ends it.
    if (!m_path.isEmpty() && m_setup.place().filePath != m_path)
        stopWatching();
}

void FileWatch::checkFile()
{
    if (m_path.isEmpty())
        return;
    // Qt drops a file from the watch once it is deleted or renamed away, so the path is added
    // again as soon as a file stands there.
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    // A file being written or gone for a moment is not yet a change to offer.
    const std::optional<QByteArray> bytes = fileBytes(m_path);
    // Contents decide, not time stamps: a program that rewrites the same bytes does not raise the
    // bar.
    if (!bytes || *bytes == m_known)
        return;
    const QString name = QFileInfo(m_path).fileName();
    m_text->setText(m_hasUnsavedEdits()
                        ? QStringLiteral("%1 was changed by another program.  Reload it to drop your unsaved changes, "
                                         "or Ignore to keep editing.")
                              .arg(name)
                        : QStringLiteral("%1 was changed by another program.").arg(name));
    m_bar->show();
}

void FileWatch::reload()
{
    // A copy, because opening the file again can reach stopWatching, which clears m_path while the
    // callback still holds a reference to its argument.
    const QString path = m_path;
    if (path.isEmpty())
        return;
    if (m_hasUnsavedEdits() &&
        !m_dialogs.askYesNo(
            QStringLiteral("Reload %1 as the other program saved it?  Your unsaved changes will be lost.")
                .arg(QFileInfo(path).fileName())))
        return;
    m_bar->hide();
    // m_known is not touched here; it is renewed when setupOpened arrives, so a reload that fails
    // leaves the old bytes as the reference.
    m_reloadFile(path);
}

void FileWatch::ignore()
{
    // The bytes on disk now become the known ones, so only a further change brings the bar back.
    // With A known and B on disk, Ignore makes B known, and a later write of C, or of A again,
    // shows the bar.
    if (const std::optional<QByteArray> bytes = fileBytes(m_path))
        m_known = *bytes;
    m_bar->hide();
}

} // namespace tw
