// "Setup Library": every setup file of the selected installation in one list beside the main window.
// The list comes from a LibraryScanner (off this thread, watched for files coming and going), sorted
// and filtered through a LibraryFilter. Opening a row runs Open's own path as one user action of the
// main window; Copy To Track copies the selected files whole; the notes field edits the notes file
// of the one selected setup.
#pragma once

#include "core/library/LibraryModel.h"
#include "core/library/LibraryScanner.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace tw {

class StartupForm;

class SetupLibraryWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SetupLibraryWindow(StartupForm& form);
    ~SetupLibraryWindow() override;

    QLineEdit* Search = nullptr;
    QComboBox* ModFilter = nullptr;
    QComboBox* PlayerFilter = nullptr;
    QComboBox* TrackFilter = nullptr;
    QPushButton* CmdRefresh = nullptr;
    QTableView* List = nullptr;
    QPushButton* CmdOpen = nullptr;
    QPushButton* CmdCopy = nullptr;
    QPlainTextEdit* Notes = nullptr;
    QLabel* Status = nullptr;
    QProgressBar* Progress = nullptr;

    library::LibraryModel& model() { return m_model; }
    library::LibraryFilter& filter() { return m_filter; }
    library::LibraryScanner& scanner() { return m_scanner; }

    // Scans the installation the main window has selected (F5).
    void refresh();
    // The selected files, in the order the list shows them.
    QStringList selectedPaths() const;
    // Opens the current row in the main window as Open would (Enter, a double click).
    void openCurrent();
    // Copies the selected files and their notes into a track folder of a player, asking before it
    // replaces a file there.
    void copyToTrack(const QString& player, const QString& track);
    // Keeps a version of the file a copy made, as a save would.
    void recordCopy(const QString& source, const QString& target);
    // Writes the notes typed into the field, as when the user leaves it. Emptied notes are removed only
    // after the user agreed; otherwise the field shows them again.
    void saveNotes();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The notes are written when the field loses the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void showScan(const library::LibraryScan& scan);
    void showProgress(int done, int total);
    void fitColumns();
    void fillFilters(const library::LibraryScan& scan);
    void showStatus();
    void selectionChanged();
    void askCopyTarget();
    void followInstallation();
    // The number of versions and best lap of every file, from the setup history.
    void showHistory();
    void showCurrentHistory();

    StartupForm& m_form;
    library::LibraryModel m_model;
    library::LibraryFilter m_filter;
    library::LibraryScanner m_scanner;
    int m_leftOut = 0;
    int m_namesNotUtf8 = 0;
    // The setup whose notes the field shows, and typing not yet written.
    QString m_notesPath;
    bool m_notesPending = false;
};

// Shows the library window of the main window, making it on first use.
void showSetupLibrary(StartupForm& form);

} // namespace tw
