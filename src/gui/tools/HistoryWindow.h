// "History": the saved versions of a setup file beside the main window, newest first, with the lap
// time, conditions and notes the user keeps with each (typed into the table, written at once). For the
// selected version: Compare With This Version opens the compare window with it as the other setup;
// Restore This Version puts it in the main window as one undoable edit (nothing is written until Save);
// Save As New File writes its bytes under a new name. It shows the current file and follows it as files
// are opened and saved, or the file the library asked for.
#pragma once

#include "core/document/SetupDocument.h"
#include "core/history/VersionListModel.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QTableView;

namespace tw {

class HistoryKeeper;
class OpenSetup;

class HistoryWindow : public QWidget
{
    Q_OBJECT
public:
    HistoryWindow(OpenSetup& setup, HistoryKeeper& keeper);

    QLabel* FileLabel = nullptr;
    QTableView* List = nullptr;
    QPushButton* CmdCompare = nullptr;
    QPushButton* CmdRestore = nullptr;
    QPushButton* CmdSaveAs = nullptr;
    QLabel* Status = nullptr;

    history::VersionListModel& model() { return m_model; }

    // Shows the versions of path; an empty path follows the main window's file.
    void showFile(const QString& path);
    void compareSelected();
    void restoreSelected();
    void saveSelectedAs();

private:
    void buildControls();
    void reload();
    void selectionChanged();
    // The selected version as a document of its own mod; nothing after saying why.
    std::optional<SetupDocument> selectedDocument();
    int selectedRow() const;
    QString shownPath() const;

    OpenSetup& m_setup;
    HistoryKeeper& m_keeper;
    history::VersionListModel m_model;
    QString m_path;  // empty: the main window's file
    QString m_shown; // the file whose versions are listed
};

// Opens the history window beside the main window (making it on first use) on path, or on the main
// window's file when path is empty.
void showHistory(OpenSetup& setup, const QString& path = QString());

} // namespace tw
