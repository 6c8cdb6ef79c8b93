// Tools > Race Engineer > Chassis Numbers: the figures behind the springs of the open setup, each with
// its formula as a tooltip and the usual band beside it; and the target mode, which turns a ride
// frequency for an axle into the nearest wheel rate the car allows, put in with "Use" as one undoable
// edit (both sides, or the side chosen while Asymmetric Adjust lets sides differ).
#pragma once

#include "gui/tools/EngineerWindow.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tw {

class ChassisNumbersWindow : public EngineerWindow
{
    Q_OBJECT
public:
    explicit ChassisNumbersWindow(OpenSetup& setup);

    void refresh() override;
    void useTarget();

    QTableWidget* table() const { return m_table; }
    QComboBox* axle() const { return m_axle; }
    QComboBox* side() const { return m_side; }
    QDoubleSpinBox* frequency() const { return m_frequency; }
    QLabel* targetResult() const { return m_target; }
    QPushButton* useButton() const { return m_use; }
    // The table as the command line prints it: "Name: value (usual band)" per row.
    QStringList lines() const;

private:
    void showTarget();
    int targetSlot() const;

    QTableWidget* m_table;
    QComboBox* m_axle;
    QComboBox* m_side;
    QDoubleSpinBox* m_frequency;
    QLabel* m_target;
    QPushButton* m_use;
    QStringList m_lines;
    float m_rate = 0.0f;
    int m_unitsShown = -1;
};

} // namespace tw
