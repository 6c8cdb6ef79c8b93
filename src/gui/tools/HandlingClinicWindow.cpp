/*
 * Turns complaints about the car's handling into proposed setup changes and applies the ticked
 * ones. addComplaint and removeComplaint edit m_complaints and call refresh, which plans afresh
 * from the open setup and rebuilds both lists. Row i of m_complaintList stands for
 * m_complaints[i], and row i of m_changes for m_plan.changes[i]; removeComplaint and tickedChanges
 * rely on that. apply makes one edit of the ticked changes, tells the history keeper if there is
 * one, and ends by calling compareWith with the setup as it was.
 */
#include "gui/tools/HandlingClinicWindow.h"

#include "gui/tools/HistoryKeeper.h"
#include "gui/window/OpenSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw {

namespace {

QComboBox* picker(QWidget* parent, const char* name, const QString& description, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleDescription(description);
    box->addItems(items);
    return box;
}

QLabel* labelFor(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// "Corner entry, slow corners: understeer (severity 2)", as the list shows it and the history keeps it.
QString complaintText(const engineer::Complaint& complaint)
{
    return engineer::complaintTitle(*complaint.rule) + QStringLiteral(" (severity %1)").arg(complaint.severity);
}

} // namespace

// The entries of the phase, corner and symptom boxes have to stand in the order of the enum
// values, because pickedRule compares index with value. A new entry or enum value has to take the
// same place in both.
HandlingClinicWindow::HandlingClinicWindow(OpenSetup& setup)
    : EngineerWindow(setup, QStringLiteral("HandlingClinicWindow"), QStringLiteral("Handling Clinic")),
      m_phase(picker(this, "ClinicPhase", QStringLiteral("Phase"),
                     {QStringLiteral("Braking"), QStringLiteral("Corner entry"), QStringLiteral("Mid-corner"),
                      QStringLiteral("Corner exit")})),
      m_speed(picker(this, "ClinicSpeed", QStringLiteral("Corners"),
                     {QStringLiteral("Slow corners"), QStringLiteral("Fast corners")})),
      m_symptom(picker(this, "ClinicSymptom", QStringLiteral("Symptom"),
                       {QStringLiteral("Understeer"), QStringLiteral("Oversteer"), QStringLiteral("Bottoming out"),
                        QStringLiteral("Wheelspin"), QStringLiteral("Instability under braking"),
                        QStringLiteral("Poor traction")})),
      m_severity(picker(this, "ClinicSeverity", QStringLiteral("Severity"),
                        {QStringLiteral("1 - slight"), QStringLiteral("2 - clear"), QStringLiteral("3 - severe")})),
      m_add(new QPushButton(QStringLiteral("A&dd"), this)), m_remove(new QPushButton(QStringLiteral("Re&move"), this)),
      m_complaintList(new QListWidget(this)), m_changes(new QListWidget(this)), m_note(new QLabel(this)),
      m_apply(new QPushButton(QStringLiteral("&Apply"), this))
{
    m_add->setObjectName("ClinicAdd");
    m_remove->setObjectName("ClinicRemove");
    m_apply->setObjectName("ClinicApply");
    // Enter would otherwise press one of these, for instance while a box has the focus.
    for (QPushButton* b : {m_add, m_remove, m_apply})
        b->setAutoDefault(false);
    m_complaintList->setObjectName("ClinicComplaints");
    m_complaintList->setAccessibleName(QStringLiteral("Complaints"));
    m_changes->setObjectName("ClinicChanges");
    m_changes->setAccessibleName(QStringLiteral("Changes"));
    // Each change reads as one sentence: wrap it rather than scroll sideways.
    m_changes->setWordWrap(true);
    m_changes->setResizeMode(QListView::Adjust);
    m_changes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_note->setObjectName("ClinicNote");
    m_note->setWordWrap(true);
    // Sizes counted in widths of M follow the user's font.
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("M"));
    m_changes->setMinimumSize(em * 40, em * 10);
    m_complaintList->setMaximumHeight(em * 5);

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor(this, QStringLiteral("&Phase:"), m_phase), 0, 0);
    grid->addWidget(m_phase, 0, 1);
    grid->addWidget(labelFor(this, QStringLiteral("Co&rners:"), m_speed), 0, 2);
    grid->addWidget(m_speed, 0, 3);
    grid->addWidget(labelFor(this, QStringLiteral("S&ymptom:"), m_symptom), 1, 0);
    grid->addWidget(m_symptom, 1, 1);
    grid->addWidget(labelFor(this, QStringLiteral("&Severity:"), m_severity), 1, 2);
    grid->addWidget(m_severity, 1, 3);
    auto* pickButtons = new QHBoxLayout;
    pickButtons->addWidget(m_add);
    pickButtons->addWidget(m_remove);
    pickButtons->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_apply, QDialogButtonBox::ActionRole);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(pickButtons);
    layout->addWidget(labelFor(this, QStringLiteral("Complaints:"), m_complaintList));
    layout->addWidget(m_complaintList);
    layout->addWidget(labelFor(this, QStringLiteral("Changes (ticked ones are applied):"), m_changes));
    layout->addWidget(m_changes);
    layout->addWidget(m_note);
    layout->addWidget(buttons);

    // Severity is left out, since it has no part in whether a rule exists.
    for (QComboBox* box : {m_phase, m_speed, m_symptom})
        connect(box, &QComboBox::activated, this, &HandlingClinicWindow::showPicked);
    connect(m_add, &QPushButton::clicked, this, &HandlingClinicWindow::addComplaint);
    connect(m_remove, &QPushButton::clicked, this, &HandlingClinicWindow::removeComplaint);
    connect(m_apply, &QPushButton::clicked, this, &HandlingClinicWindow::apply);
    // A tick changed by the user arrives here; refresh blocks this signal and sets the button
    // itself.
    connect(m_changes, &QListWidget::itemChanged, this, [this] { m_apply->setEnabled(!tickedChanges().empty()); });
    showPicked();
}

// Gives a pointer into clinicRules(), or null when the three picks have no rule. m_complaints
// keeps that pointer and addComplaint compares it by address, so the rules must stay in place
// while the window lives.
const engineer::ClinicRule* HandlingClinicWindow::pickedRule() const
{
    for (const engineer::ClinicRule& rule : engineer::clinicRules())
        if (static_cast<int>(rule.phase) == m_phase->currentIndex() &&
            static_cast<int>(rule.speed) == m_speed->currentIndex() &&
            static_cast<int>(rule.symptom) == m_symptom->currentIndex())
            return &rule;
    return nullptr;
}

void HandlingClinicWindow::showPicked()
{
    m_add->setEnabled(pickedRule() != nullptr);
    m_add->setToolTip(pickedRule() ? QString() : QStringLiteral("The clinic has no rule for that complaint"));
}

void HandlingClinicWindow::addComplaint()
{
    const engineer::ClinicRule* rule = pickedRule();
    if (!rule)
        return;
    // The entries count from 1 and the index from 0: "2 - clear" has index 1, giving severity 2.
    const int severity = m_severity->currentIndex() + 1;
    auto same = std::find_if(m_complaints.begin(), m_complaints.end(),
                             [rule](const engineer::Complaint& c) { return c.rule == rule; });
    // One entry per rule: the same complaint added at 1 and again at 3 stays one entry, now at 3.
    if (same != m_complaints.end())
        same->severity = severity;
    else
        m_complaints.push_back({rule, severity});
    refresh();
}

void HandlingClinicWindow::removeComplaint()
{
    const int row = m_complaintList->currentRow();
    // currentRow() is -1 when the list has no current complaint.
    if (row < 0 || row >= static_cast<int>(m_complaints.size()))
        return;
    m_complaints.erase(m_complaints.begin() + row);
    refresh();
}

void HandlingClinicWindow::refresh()
{
    m_complaintList->clear();
    for (const engineer::Complaint& c : m_complaints)
        m_complaintList->addItem(complaintText(c));
    m_remove->setEnabled(!m_complaints.empty());
    m_plan = engineer::planClinic(setup().document(), m_complaints, setup().displayOptions());
    // setCheckState sends itemChanged, whose handler calls tickedChanges. With m_plan already new
    // and the list half filled, item(i) would be null for the rows still to come. The block lasts
    // to the end of the method.
    const QSignalBlocker blocker(m_changes);
    m_changes->clear();
    for (const engineer::ClinicChange& change : m_plan.changes) {
        auto* item = new QListWidgetItem(change.text, m_changes);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Each refresh starts with all changes ticked, so an earlier untick does not last.
        item->setCheckState(Qt::Checked);
    }
    // These rows come after the changes so as not to shift their numbers, and have no check box.
    // With 3 changes and 2 reasons, the changes are rows 0 to 2 and the reasons rows 3 and 4.
    for (const QString& reason : m_plan.skipped)
        new QListWidgetItem(QStringLiteral("Passed over: ") + reason, m_changes);
    // A plan that holds nothing but reasons still counts as no change.
    m_note->setText(m_complaints.empty()     ? QStringLiteral("Add a complaint to see what the clinic would change.")
                    : m_plan.changes.empty() ? QStringLiteral("No change to make.")
                                             : QString());
    m_apply->setEnabled(!tickedChanges().empty());
}

std::vector<engineer::ClinicChange> HandlingClinicWindow::tickedChanges() const
{
    std::vector<engineer::ClinicChange> ticked;
    for (size_t i = 0; i < m_plan.changes.size(); ++i)
        if (m_changes->item(static_cast<int>(i))->checkState() == Qt::Checked)
            ticked.push_back(m_plan.changes[i]);
    return ticked;
}

void HandlingClinicWindow::apply()
{
    const std::vector<engineer::ClinicChange> ticked = tickedChanges();
    if (ticked.empty())
        return;
    // Document and name are copied, since applyEdit changes the document and can lead to refresh,
    // which overwrites m_plan. ticked holds its own changes for the same reason.
    const SetupDocument before = setup().document();
    const QString name = m_plan.name;
    setup().applyEdit(engineer::applyClinic(before, ticked), name);
    if (HistoryKeeper* keeper = HistoryKeeper::of(setup().mainWindow())) {
        QStringList complaints;
        for (const engineer::Complaint& c : m_complaints)
            complaints << complaintText(c);
        // document() is read again after the edit, so the history gets the setup before and after.
        keeper->clinicApplied(before, setup().document(), complaints);
    }
    setup().compareWith(before, QStringLiteral("Before ") + name);
}

} // namespace tw
