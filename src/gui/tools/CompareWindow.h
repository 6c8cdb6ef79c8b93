// "Compare - <file>": a tool window beside the main window that sets the setup being edited against
// another setup file, row by row as the window shows them. It follows every edit, undo and redo of the
// main window (OpenSetup::setupShown, whose rows it compares as they are) and takes the other file's
// values into the setup being edited, each take one undo step through OpenSetup::applyEdit.
#pragma once

#include "core/compare/ShownValues.h"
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
class OpenSetup;

class CompareWindow : public QWidget
{
    Q_OBJECT
public:
    // other: the file opened as Open opens it; fileName: its name, the title and the column heading.
    CompareWindow(OpenSetup& setup, SetupDocument other, const QString& fileName);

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

    OpenSetup& m_setup;
    SetupDocument m_other;
    // The other file's rows, made again only when the display options change.
    compare::ShownSetup m_otherShown;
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
