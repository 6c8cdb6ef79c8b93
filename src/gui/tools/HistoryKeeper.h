// The setup history of the window: records a version each time the open setup is saved, and what is on
// disk when a file opens that another program changed. The database opens on first use; when it cannot
// be used the user is told once and the editor goes on without history. A save is never held up or
// undone by it: a version that cannot be recorded after a save is one message, and the save stands.
//
// One keeper lives beside the main window (a child of it); the history window, the library and the best
// lap beside the file name read the database through it.
#pragma once

#include "core/history/HistoryDatabase.h"
#include "core/history/PendingComplaints.h"
#include "core/history/VersionRecorder.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class QLabel;
class QWidget;

namespace tw {

class OpenSetup;

class HistoryKeeper : public QObject
{
    Q_OBJECT
public:
    // An empty path keeps no history.
    HistoryKeeper(OpenSetup& setup, QString databasePath);
    ~HistoryKeeper() override;

    // The keeper beside a main window; nothing when it has none.
    static HistoryKeeper* of(QWidget& mainWindow);

    const QString& databasePath() const { return m_path; }
    // The database, opened on first use; nothing when history is off (the user was told why, once).
    history::HistoryDatabase* database();
    history::VersionRecorder* recorder();

    // The key of a file as the history knows it, with the selected installation as the hint.
    history::FileKey keyOf(const QString& path) const;
    // Records bytes just written to path (a setup of mod); one message when that fails.
    void recordSaved(const QString& path, const QByteArray& bytes, int16_t mod, const QStringList& complaints = {});
    // The handling clinic turned before into after for complaints: they go with the next save that
    // still carries the change.
    void clinicApplied(const SetupContent& before, const SetupContent& after, const QStringList& complaints);

signals:
    // A version was added or changed.
    void versionsChanged();

private:
    enum class Use { Open, Save };
    history::HistoryDatabase* openedFor(Use use);
    void setupSaved(const QString& path, const QByteArray& bytes);
    void setupOpened(const QString& path);
    void showBestLap();

    OpenSetup& m_setup;
    QString m_path;
    std::unique_ptr<history::HistoryDatabase> m_db;
    std::optional<history::VersionRecorder> m_recorder;
    history::PendingComplaints m_pending;
    bool m_off = false;
    QPointer<QLabel> m_name;
    QPointer<QLabel> m_bestLap;
    // The best lap shown and the file it is of; asked again when versions change or the file does.
    QString m_bestLapFile;
    std::optional<int> m_best;
    bool m_bestKnown = false;
};

} // namespace tw
