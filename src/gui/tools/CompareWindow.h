// "Compare - <file>": a tool window beside the main window that sets the setup being edited against
// another setup file, row by row as the window shows them. It follows every edit, undo and redo of the
// main window (StartupForm::documentShown) and takes the other file's values into the setup being
// edited, each take one undo step through StartupForm::runUserAction.
#pragma once

#include "core/document/SetupDocument.h"

#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace tw {

class ComparisonModel;
class StartupForm;

class CompareWindow : public QWidget
{
    Q_OBJECT
public:
    // other: the file opened as Open opens it; fileName: its name, the title and the column heading.
    CompareWindow(StartupForm& form, SetupDocument other, const QString& fileName);

    // Compares the main window's document with the other file again, as both are shown now.
    void refresh();
    // Takes the other file's values of the selected rows ("Use Other Value") or of every row that can
    // be taken ("Use All").
    void useOtherValue();
    void useAll();

    QTableView* table() const { return m_table; }
    ComparisonModel* model() const { return m_model; }
    QCheckBox* onlyDifferences() const { return m_onlyDifferences; }
    QLabel* countLabel() const { return m_count; }
    QPushButton* useOtherButton() const { return m_useOther; }
    QPushButton* useAllButton() const { return m_useAll; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One undo step named name, or for what it takes ("Use Other Value: LF Tire Pressure").
    void take(const std::vector<int>& quantities, const std::optional<QString>& name);
    QString takeName(const std::vector<int>& quantities) const;
    std::vector<int> takeableQuantities(const std::vector<int>& sourceRows) const;
    std::vector<int> selectedRows() const;
    void followSelection();
    void placeBesideMainWindow();

    StartupForm& m_form;
    SetupDocument m_other;
    ComparisonModel* m_model;
    QSortFilterProxyModel* m_filter;
    QTableView* m_table;
    QLabel* m_count;
    QCheckBox* m_onlyDifferences;
    QPushButton* m_useOther;
    QPushButton* m_useAll;
    bool m_placed = false;
};

} // namespace tw
