// Keeps a scan of one installation current without blocking the thread it lives on: each scan runs on
// a worker thread and hands its result back as a signal; the folders of the last scan are watched, and
// a change in any of them (a file saved, copied, renamed or removed) starts a new scan once the folder
// has settled. A scan asked for while one runs cancels it and starts over when it has stopped.
#pragma once

#include "core/library/LibraryScan.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <memory>

class QThread;

namespace tw::library {

class LibraryScanner : public QObject
{
    Q_OBJECT
public:
    explicit LibraryScanner(QObject* parent = nullptr);
    // Stops a running scan and waits for its thread.
    ~LibraryScanner() override;

    // Scans installDir (again).
    void scan(const QString& installDir);
    QString installDir() const { return m_installDir; }
    bool isScanning() const { return m_thread != nullptr; }

signals:
    void progress(int done, int total);
    void scanned(const tw::library::LibraryScan& scan);

private:
    void startThread();
    void threadDone(const LibraryScan& scan);
    void watch(const QStringList& folders);

    QString m_installDir;
    QThread* m_thread = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;
    bool m_again = false;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace tw::library
