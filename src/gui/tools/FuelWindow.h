// Tools > Race Engineer > Fuel: the race length (laps, or minutes with a lap time), the fuel a lap uses in
// the units shown and the reserve give the Fuel Level to load; "Set Fuel Level" puts it in the main
// window as one undoable edit. The fuel per lap and the lap time are remembered per car and track, in
// the setup history when it is kept.
#pragma once

#include "core/engineer/FuelMemory.h"
#include "core/engineer/FuelPlan.h"
#include "gui/tools/EngineerWindow.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tw {

class FuelWindow : public EngineerWindow
{
    Q_OBJECT
public:
    explicit FuelWindow(OpenSetup& setup);

    void refresh() override;
    void setFuelLevel();

    QString resultText() const;
    QDoubleSpinBox* laps() const { return m_laps; }
    QDoubleSpinBox* minutes() const { return m_minutes; }
    QDoubleSpinBox* lapTime() const { return m_lapTime; }
    QDoubleSpinBox* perLap() const { return m_perLap; }
    QDoubleSpinBox* reserve() const { return m_reserve; }
    QRadioButton* byMinutes() const { return m_byMinutes; }
    QPushButton* setButton() const { return m_set; }

private:
    engineer::FuelRequest request() const;
    engineer::FuelMemory memory();
    void recallFigures();
    void rememberFigures();
    void showUnits(int unitsIndex);
    void recompute();

    QRadioButton* m_byLaps;
    QRadioButton* m_byMinutes;
    QDoubleSpinBox* m_laps;
    QDoubleSpinBox* m_minutes;
    QDoubleSpinBox* m_lapTime;
    QDoubleSpinBox* m_perLap;
    QDoubleSpinBox* m_reserve;
    QLabel* m_perLapCaption;
    QLabel* m_result;
    QPushButton* m_set;
    engineer::FuelPlan m_plan;
    bool m_planned = false;
    int m_unitsIndex = -1;
    QString m_carTrack; // whose figures the boxes show
};

} // namespace tw
