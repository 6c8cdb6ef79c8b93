// Watches the setup file being edited for changes another program makes (the simulator saves setups
// too). When its bytes on disk stop being the ones last opened or saved here, a bar over the window says
// so, with Reload and Ignore. Reload over unsaved edits asks first. Our own saves never show the bar:
// OpenSetup reports what they wrote.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QMainWindow;
class QPushButton;
class QToolBar;

namespace tw {

class Dialogs;
class OpenSetup;

class FileWatch : public QObject
{
    Q_OBJECT
public:
    // reload opens path again as the document; hasUnsavedEdits tells whether the document differs from
    // the file as last opened or saved.
    FileWatch(QMainWindow& window, OpenSetup& setup, Dialogs& dialogs, std::function<bool()> hasUnsavedEdits,
              std::function<void(const QString& path)> reload);

    QToolBar* bar() const { return m_bar; }
    QLabel* barText() const { return m_text; }
    QPushButton* reloadButton() const { return m_reload; }
    QPushButton* ignoreButton() const { return m_ignore; }
    QString watchedFile() const { return m_path; }

    void reload();
    void ignore();

private:
    void watch(const QString& path, const QByteArray& bytes);
    void stopWatching();
    // The setup shown may no longer be the watched file (Revert, another mod or installation).
    void followDocument();
    void checkFile();

    OpenSetup& m_setup;
    Dialogs& m_dialogs;
    std::function<bool()> m_hasUnsavedEdits;
    std::function<void(const QString&)> m_reloadFile;
    QFileSystemWatcher m_watcher;
    QString m_path;
    QByteArray m_known; // the file's bytes as opened, saved or last ignored
    QToolBar* m_bar;
    QLabel* m_text;
    QPushButton* m_reload;
    QPushButton* m_ignore;
};

} // namespace tw
