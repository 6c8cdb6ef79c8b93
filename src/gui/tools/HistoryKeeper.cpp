/*
 * Turns saves and opens of the window's setup into versions in a database, and shows the file's
 * best lap in a label beside its name. The open setup's signals drive it; openedFor is the one
 * place that opens the database, and once m_off is set it makes no further attempt. A stored
 * version emits versionsChanged, which drops the cached best lap and redraws the label. Clinic
 * complaints wait in m_pending between clinicApplied and the save that takes them.
 */
#include "gui/tools/HistoryKeeper.h"

#include "core/document/SetupCommands.h"
#include "core/history/HistoryMessages.h"
#include "core/history/LapTime.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Files.h"
#include "core/setup/SetupImage.h"
#include "gui/window/OpenSetup.h"

#include <QLabel>
#include <QWidget>

namespace tw {

namespace {
constexpr int BestLapSpacing = 12;
} // namespace

HistoryKeeper::HistoryKeeper(OpenSetup& setup, QString databasePath)
    : QObject(&setup.mainWindow()), m_setup(setup), m_path(std::move(databasePath))
{
    // of() looks for this name among the main window's direct children, so the name and the parent
    // given to QObject above must both stay.
    setObjectName(QStringLiteral("HistoryKeeper"));
    m_off = m_path.isEmpty();
    connect(&setup, &OpenSetup::setupSaved, this, &HistoryKeeper::setupSaved);
    connect(&setup, &OpenSetup::setupOpened, this, &HistoryKeeper::setupOpened);
    connect(&setup, &OpenSetup::setupShown, this, &HistoryKeeper::showBestLap);
    connect(this, &HistoryKeeper::versionsChanged, this, [this] {
        m_bestKnown = false;
        showBestLap();
    });
}

HistoryKeeper::~HistoryKeeper() = default;

HistoryKeeper* HistoryKeeper::of(QWidget& mainWindow)
{
    return mainWindow.findChild<HistoryKeeper*>(QStringLiteral("HistoryKeeper"), Qt::FindDirectChildrenOnly);
}

history::HistoryDatabase* HistoryKeeper::openedFor(Use use)
{
    // Wherever m_off is set m_db is null, so this also returns null without a second try or a
    // second message.
    if (m_db || m_off)
        return m_db.get();
    QString error;
    m_db = history::HistoryDatabase::open(m_path, error);
    if (!m_db) {
        m_off = true;
        // After a save the user learns first that the setup itself is safe.
        m_setup.dialogs().message(use == Use::Save ? history::messages::saveNotRecorded(error)
                                                   : history::messages::historyOff(m_path, error),
                                  MessageIcon::Warning);
        return nullptr;
    }
    m_recorder.emplace(*m_db, m_setup.place().programDir);
    return m_db.get();
}

history::HistoryDatabase* HistoryKeeper::database()
{
    return openedFor(Use::Open);
}

history::VersionRecorder* HistoryKeeper::recorder()
{
    // m_recorder is filled and emptied together with m_db, so a database in hand means it can be
    // dereferenced.
    return openedFor(Use::Open) ? &*m_recorder : nullptr;
}

history::FileKey HistoryKeeper::keyOf(const QString& path) const
{
    return history::fileKeyOf(path, m_setup.place().installDir);
}

void HistoryKeeper::recordSaved(const QString& path, const QByteArray& bytes, int16_t mod,
                                const QStringList& complaints)
{
    if (!openedFor(Use::Save))
        return;
    m_recorder->setShowOptions(m_setup.displayOptions());
    const history::Recorded recorded = m_recorder->recordSave(path, bytes, mod, m_setup.place().installDir, complaints);
    if (recorded.failed())
        m_setup.dialogs().message(history::messages::saveNotRecorded(recorded.error), MessageIcon::Warning);
    else
        emit versionsChanged();
}

void HistoryKeeper::clinicApplied(const SetupContent& before, const SetupContent& after, const QStringList& complaints)
{
    m_pending.applied(before, after, complaints);
}

void HistoryKeeper::setupSaved(const QString& path, const QByteArray& bytes)
{
    // Only the window's own setup carries the clinic's changes; a shared setup saved beside it does not.
    const SetupDocument& document = m_setup.document();
    const auto own = document::encodedSetup(document);
    const QByteArray* ownBytes = std::get_if<QByteArray>(&own);
    // When the setup cannot be encoded ownBytes is null: the version is still recorded, without
    // complaints, and m_pending is left as it was.
    const QStringList complaints = ownBytes && *ownBytes == bytes ? m_pending.takeFor(document) : QStringList();
    recordSaved(path, bytes, document.ModIndex, complaints);
}

void HistoryKeeper::setupOpened(const QString& path)
{
    // Cleared before the early returns: complaints about the previous setup must not go with a
    // save of the newly opened one.
    m_pending.clear();
    if (!openedFor(Use::Open))
        return;
    const files::FileRead read = files::readFileAtMost(path, format::LongLength);
    if (!read)
        return;
    const QByteArray& bytes = read.bytes;
    m_recorder->setShowOptions(m_setup.displayOptions());
    const history::Recorded recorded =
        m_recorder->recordIfChangedOutside(path, bytes, m_setup.document().ModIndex, m_setup.place().installDir);
    if (recorded.failed()) {
        // Said once; the editor goes on without history.
        m_setup.dialogs().message(history::messages::historyOff(m_path, recorded.error), MessageIcon::Warning);
        // The recorder was built on *m_db, so it goes first.
        m_recorder.reset();
        m_db.reset();
        m_off = true;
        return;
    }
    if (recorded.id)
        emit versionsChanged();
    // Needed even when no version was added: the database may have been opened only just now, and
    // the label could not be filled before.
    showBestLap();
}

void HistoryKeeper::showBestLap()
{
    if (!m_name)
        m_name = m_setup.mainWindow().findChild<QLabel*>(QStringLiteral("Label4"));
    QLabel* name = m_name;
    if (!name)
        return;
    if (!m_bestLap) {
        m_bestLap = new QLabel(name->parentWidget());
        m_bestLap->setObjectName(QStringLiteral("BestLap"));
        m_bestLap->setFont(name->font());
    }
    const QString file = m_setup.place().filePath;
    if (!m_bestKnown || file != m_bestLapFile) {
        // Reads m_db directly and not through openedFor, so drawing the label never opens the
        // database or raises its warning.
        m_best = !file.isEmpty() && m_db ? m_db->fileHistory(keyOf(file)).bestLapMs : std::nullopt;
        m_bestLapFile = file;
        // Without a database the empty answer does not count as known, so the next call asks
        // again.
        m_bestKnown = m_db != nullptr;
    }
    const std::optional<int> best = m_best;
    m_bestLap->setVisible(best.has_value());
    if (!best)
        return;
    m_bestLap->setText(tr("Best lap %1").arg(history::lapTimeText(*best)));
    m_bestLap->setAccessibleDescription(tr("Best lap of this file's versions"));
    m_bestLap->adjustSize();
    // A name at x = 100 that is 80 wide puts the label at 100 + 80 + 12 = 192.
    m_bestLap->move(name->x() + name->width() + BestLapSpacing, name->y());
    m_bestLap->resize(m_bestLap->width(), name->height());
}

} // namespace tw
