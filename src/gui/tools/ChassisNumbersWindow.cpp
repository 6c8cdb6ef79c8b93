/*
 * Fills a table with the open setup's figures and turns a wanted ride frequency into a wheel rate.
 * refresh works the figures out from the document and display options, writes them into the table
 * and ends in showTarget. showTarget finds the nearest rate, tries it on a copy of the setup to
 * show the frequency it really gives, and leaves it in m_rate. useTarget applies that stored rate,
 * so showTarget has to run after a change of document, axle, side or frequency and before Use is
 * pressed. The constructor fills in no figures; the table stays empty until the first refresh.
 */
#include "gui/tools/ChassisNumbersWindow.h"

#include "core/editing/ValueFormat.h"
#include "core/engineer/ChassisNumbers.h"
#include "gui/window/OpenSetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tw {

namespace {

constexpr int Columns = 3; // figure, value, usual

// Relies on the order in which the constructor adds the axle names: index 0 is Front, and anything
// else, even -1 for no choice, counts as Rear.
engineer::Axle axleAt(int index)
{
    return index == 0 ? engineer::Axle::Front : engineer::Axle::Rear;
}

} // namespace

ChassisNumbersWindow::ChassisNumbersWindow(OpenSetup& setup)
    : EngineerWindow(setup, QStringLiteral("ChassisNumbersWindow"), QStringLiteral("Chassis Numbers")),
      m_table(new QTableWidget(0, Columns, this)), m_axle(new QComboBox(this)), m_side(new QComboBox(this)),
      m_frequency(new QDoubleSpinBox(this)), m_target(new QLabel(this)),
      m_use(new QPushButton(QStringLiteral("&Use"), this))
{
    m_table->setObjectName("ChassisNumbersTable");
    m_table->setAccessibleName(QStringLiteral("Chassis numbers"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Value"), QStringLiteral("Usual")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The table asks for the size of its contents, so it can do without scroll bars; the fixed
    // size constraint on the layout below makes the window follow it.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_axle->setObjectName("TargetAxle");
    m_axle->addItems({QStringLiteral("Front"), QStringLiteral("Rear")});
    m_axle->setAccessibleDescription(QStringLiteral("Axle"));
    m_side->setObjectName("TargetSide");
    m_side->addItems({QStringLiteral("Left"), QStringLiteral("Right")});
    m_side->setAccessibleDescription(QStringLiteral("Side, while Asymmetric Adjust is checked"));
    m_frequency->setObjectName("TargetFrequency");
    m_frequency->setAccessibleName(QStringLiteral("Target ride frequency, Hz"));
    m_frequency->setRange(0.5, 6.0);
    m_frequency->setDecimals(2);
    m_frequency->setSingleStep(0.05);
    m_frequency->setSuffix(QStringLiteral(" Hz"));
    // Set before valueChanged is connected, so the starting value does not run showTarget on a
    // window that is still being built.
    m_frequency->setValue(1.8);
    m_target->setObjectName("TargetResult");
    m_target->setAccessibleDescription(QStringLiteral("Nearest wheel rate"));
    m_use->setObjectName("TargetUse");
    // A push button in a dialog is an auto default button unless told otherwise, and Enter in the
    // frequency box could then press Use and edit the setup.
    m_use->setAutoDefault(false);

    auto* target = new QGroupBox(QStringLiteral("Target ride frequency"), this);
    auto* row = new QHBoxLayout;
    auto* axleLabel = new QLabel(QStringLiteral("&Axle:"), target);
    axleLabel->setBuddy(m_axle);
    auto* frequencyLabel = new QLabel(QStringLiteral("Fre&quency:"), target);
    frequencyLabel->setBuddy(m_frequency);
    row->addWidget(axleLabel);
    row->addWidget(m_axle);
    row->addWidget(m_side);
    row->addWidget(frequencyLabel);
    row->addWidget(m_frequency);
    row->addWidget(m_use);
    auto* targetLayout = new QVBoxLayout(target);
    targetLayout->addLayout(row);
    targetLayout->addWidget(m_target);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_use, &QPushButton::clicked, this, &ChassisNumbersWindow::useTarget);
    // activated comes only from the user's choice. Code that sets the axle or side index itself
    // has to call refresh afterwards, while valueChanged of the frequency box also follows a value
    // set by code.
    connect(m_axle, &QComboBox::activated, this, &ChassisNumbersWindow::showTarget);
    connect(m_side, &QComboBox::activated, this, &ChassisNumbersWindow::showTarget);
    connect(m_frequency, &QDoubleSpinBox::valueChanged, this, &ChassisNumbersWindow::showTarget);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(target);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ChassisNumbersWindow::refresh()
{
    const engineer::ChassisNumbers numbers = engineer::chassisNumbers(setup().document(), setup().displayOptions());
    m_lines = engineer::chassisNumbersLines(numbers);
    const int rows = static_cast<int>(numbers.figures.size());
    // Sizing the columns to their texts costs more than the rest together: only when the rows or the
    // units change, with room for a longer number in the value column.
    const bool resize = m_table->rowCount() != rows || m_unitsShown != setup().displayOptions().unitsIndex;
    // Stored only after the comparison above has read the old value. It starts at -1, which is
    // neither English (0) nor Metric (1), so the first refresh measures the columns.
    m_unitsShown = setup().displayOptions().unitsIndex;
    // Items are made only when the number of rows changes, and then for every cell, so item() in
    // the loop below finds one each time. The table owns them and deletes those that setItem
    // replaces.
    if (m_table->rowCount() != rows) {
        m_table->setRowCount(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < Columns; ++c)
                m_table->setItem(r, c, new QTableWidgetItem);
    }
    for (int r = 0; r < rows; ++r) {
        const engineer::Figure& f = numbers.figures[static_cast<size_t>(r)];
        // Same order as the header labels: figure, value, usual.
        const QString texts[Columns] = {f.name, f.text, f.usual};
        for (int c = 0; c < Columns; ++c) {
            QTableWidgetItem* item = m_table->item(r, c);
            item->setText(texts[c]);
            item->setToolTip(f.formula);
        }
    }
    if (resize) {
        m_table->resizeColumnsToContents();
        m_table->resizeRowsToContents();
        // Two digits of spare width, because a later edit may lengthen a value, say from 9.50 to
        // 10.50, without the columns being measured again.
        m_table->setColumnWidth(1, m_table->columnWidth(1) + fontMetrics().horizontalAdvance(QStringLiteral("00")));
    }
    // Disabling the box keeps its index, so Right can still be chosen in it while the sides are
    // tied; targetSlot checks the flag again for that reason.
    m_side->setEnabled(setup().document().AsymmetricChecked);
    showTarget();
}

// The right side counts only while Asymmetric Adjust is checked. With Front and Right chosen but
// the flag off, the result is the front left slot, and useTarget starts from that one.
int ChassisNumbersWindow::targetSlot() const
{
    const bool right = setup().document().AsymmetricChecked && m_side->currentIndex() == 1;
    return engineer::wheelRateSlot(axleAt(m_axle->currentIndex()), right);
}

void ChassisNumbersWindow::showTarget()
{
    const SetupDocument& document = setup().document();
    const compare::ShowOptions options = setup().displayOptions();
    const engineer::Axle axle = axleAt(m_axle->currentIndex());
    m_rate = engineer::nearestWheelRate(document, axle, m_frequency->value(), options.fineDisplayIndex != 0);
    // A changed copy for the preview; the open document stays as it is until useTarget.
    const SetupContent target = engineer::withWheelRate(document, targetSlot(), m_rate);
    const engineer::ChassisNumbers after = engineer::chassisNumbers(target, options);
    const int slot = targetSlot();
    // The frequency shown is the one the found rate gives, so it can differ from the one typed.
    // frequencyHz starts at slot 4: slot 4 reads entry 0, slot 5 entry 1. A slot below 4 would
    // turn into a huge index in the cast.
    m_target->setText(QStringLiteral("Nearest wheel rate: %1 %2 (%3 Hz)")
                          .arg(editing::valueLabelText(target.SetupData, slot, options.unitsIndex,
                                                       options.fineDisplayIndex, options.locale),
                               options.unitsIndex != 0 ? QStringLiteral("N/cm") : QStringLiteral("lbs/in"),
                               options.locale.toString(after.frequencyHz[static_cast<size_t>(slot - 4)], 'f', 2)));
    // While the sides are tied, the other side of the axle matters too. If the left already has
    // the rate and the right does not, Use still has something to change.
    const bool twinDiffers =
        !document.AsymmetricChecked && slotRow(document.SetupData, setupslots::twinSlot(slot)).Current != m_rate;
    // Off when the rate is already in place, so that pressing Use does not add an undo step that
    // changes nothing.
    m_use->setEnabled(slotRow(document.SetupData, slot).Current != m_rate || twinDiffers);
}

// Takes the rate showTarget last stored instead of finding it again, so what goes in is what the
// label shows.
void ChassisNumbersWindow::useTarget()
{
    setup().applyEdit(engineer::withWheelRate(setup().document(), targetSlot(), m_rate),
                      QStringLiteral("Use Wheel Rate"));
}

// The lines of the last refresh, empty before the first. A new target frequency alone does not
// change them.
QStringList ChassisNumbersWindow::lines() const
{
    return m_lines;
}

} // namespace tw
