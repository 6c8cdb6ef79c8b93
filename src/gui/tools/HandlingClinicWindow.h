// Tools > Race Engineer > Handling Clinic: the user adds complaints (phase, speed, symptom, severity), the
// window lists the changes the rules make for the open car and the settings passed over with the reason.
// "Apply" puts the ticked changes in the main window as one undoable edit named after the complaints and
// opens the compare window against the setup before it; the complaints go with the next saved version.
#pragma once

#include "core/engineer/HandlingClinic.h"
#include "gui/tools/EngineerWindow.h"

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tw {

class HandlingClinicWindow : public EngineerWindow
{
    Q_OBJECT
public:
    explicit HandlingClinicWindow(OpenSetup& setup);

    void refresh() override;
    // Adds the complaint the lists show; a complaint already added takes the new severity.
    void addComplaint();
    void removeComplaint();
    void apply();

    QComboBox* phase() const { return m_phase; }
    QComboBox* speed() const { return m_speed; }
    QComboBox* symptom() const { return m_symptom; }
    QComboBox* severity() const { return m_severity; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* applyButton() const { return m_apply; }
    QListWidget* complaintList() const { return m_complaintList; }
    QListWidget* changeList() const { return m_changes; }
    const engineer::ClinicPlan& plan() const { return m_plan; }
    // What the command line prints for the same complaints.
    QStringList lines() const { return engineer::clinicLines(m_plan); }

private:
    const engineer::ClinicRule* pickedRule() const;
    void showPicked();
    std::vector<engineer::ClinicChange> tickedChanges() const;

    QComboBox* m_phase;
    QComboBox* m_speed;
    QComboBox* m_symptom;
    QComboBox* m_severity;
    QPushButton* m_add;
    QPushButton* m_remove;
    QListWidget* m_complaintList;
    QListWidget* m_changes;
    QLabel* m_note;
    QPushButton* m_apply;
    std::vector<engineer::Complaint> m_complaints;
    engineer::ClinicPlan m_plan;
};

} // namespace tw
