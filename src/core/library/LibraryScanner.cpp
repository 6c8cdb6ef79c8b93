/*
 * Keeps one scan at a time on a worker thread. scan() either starts the worker or cancels the
 * running one, and threadDone(), queued back to this object's thread, starts over or renews the
 * watches and emits the result. The worker works on copies of the folder and of the shared cancel
 * flag, so it reads no member that scan() may change meanwhile.
 */
#include "core/library/LibraryScanner.h"

#include <QSet>
#include <QThread>

namespace tw::library {

namespace {

// Long enough for a copy of many files to end in one scan, short enough to look immediate.
constexpr int SettleMilliseconds = 200;

} // namespace

LibraryScanner::LibraryScanner(QObject* parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] { scan(m_installDir); });
    // Each change restarts the timer: changes at 0, 150 and 300 ms give one scan at about 500 ms.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
}

LibraryScanner::~LibraryScanner()
{
    if (m_thread) {
        m_cancel->store(true);
        m_thread->wait();
        delete m_thread;
    }
}

void LibraryScanner::scan(const QString& installDir)
{
    m_settle.stop();
    m_installDir = installDir;
    if (m_thread) {
        m_cancel->store(true);
        // Several requests during one run lead to a single new scan, of the folder asked for last.
        m_again = true;
        return;
    }
    startThread();
}

void LibraryScanner::startThread()
{
    m_again = false;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    const QString dir = m_installDir;
    const std::shared_ptr<std::atomic_bool> cancel = m_cancel;
    // Results travel back as queued calls on this object, which drops them should it be gone.
    m_thread = QThread::create([this, dir, cancel] {
        const ScanProgress report = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progress(done, total); }, Qt::QueuedConnection);
        };
        LibraryScan result = scanInstallation(dir, report, cancel.get());
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)] { threadDone(result); }, Qt::QueuedConnection);
    });
    m_thread->start();
}

void LibraryScanner::threadDone(const LibraryScan& result)
{
    // The worker queued this call before its function returned, so it may still be running, and a
    // running QThread must not be deleted.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // The cancelled scan's result is dropped here without a scanned signal.
    if (m_again) {
        startThread();
        return;
    }
    watch(result.folders);
    emit scanned(result);
}

void LibraryScanner::watch(const QStringList& folders)
{
    const QStringList watched = m_watcher.directories();
    const QSet<QString> wanted(folders.begin(), folders.end());
    QStringList gone;
    for (const QString& folder : watched)
        if (!wanted.contains(folder))
            gone << folder;
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    const QSet<QString> have(watched.begin(), watched.end());
    QStringList added;
    for (const QString& folder : folders)
        if (!have.contains(folder))
            added << folder;
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

} // namespace tw::library
