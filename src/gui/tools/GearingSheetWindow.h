// The gearing sheet window: a tool window of the main window, beside it, that shows the sheet of the setup
// being edited (car, maximum rpm and units above a table of the gears) and follows every change of it,
// undo and redo included, through OpenSetup::setupShown. Copy (the button or Ctrl+C) puts the table
// on the clipboard as tab-separated text; Escape closes the window.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QTableView;

namespace tw {

class GearingSheetModel;
class OpenSetup;

class GearingSheetWindow : public QDialog
{
    Q_OBJECT
public:
    explicit GearingSheetWindow(OpenSetup& setup);

    // Recomputes the sheet from the setup's document and units. A fault shows its message and ends the
    // program, as it would in the main window's own charts.
    void refresh();
    // The table as Copy puts it on the clipboard.
    QString tableText() const;
    void copyTable();

    QLabel* caption() const { return m_caption; }
    QTableView* table() const { return m_table; }
    const GearingSheetModel& model() const { return *m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSheet();
    void growToShowEveryRow();

    OpenSetup& m_setup;
    QStringList m_shownReads; // what the sheet last read of the shown setup
    GearingSheetModel* m_model;
    QLabel* m_caption;
    QTableView* m_table;
};

// Opens the gearing sheet beside the main window, or brings it forward when it is open.
GearingSheetWindow& showGearingSheet(OpenSetup& setup);

} // namespace tw
