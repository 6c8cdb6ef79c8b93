// The gearing sheet window: a tool window of the main window, beside it, that shows the sheet of the setup
// being edited (car, maximum rpm and units above a table of the gears) and follows every change of it,
// undo and redo included, through StartupForm::documentShown. Copy (the button or Ctrl+C) puts the table
// on the clipboard as tab-separated text; Escape closes the window.
#pragma once

#include <QDialog>

class QLabel;
class QTableView;

namespace tw {

class GearingSheetModel;
class StartupForm;

class GearingSheetWindow : public QDialog
{
    Q_OBJECT
public:
    explicit GearingSheetWindow(StartupForm& owner);

    // Recomputes the sheet from the owner's document and units. A fault shows its message and ends the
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

    StartupForm& m_owner;
    GearingSheetModel* m_model;
    QLabel* m_caption;
    QTableView* m_table;
};

// Opens the owner's gearing sheet beside it, or brings it forward when it is open.
GearingSheetWindow& showGearingSheet(StartupForm& owner);

} // namespace tw
