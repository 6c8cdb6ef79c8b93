/*
 * Works out the fuel to load from race length, lap time, fuel per lap and reserve, and writes the
 * level into the setup on request. refresh runs showUnits, then recallFigures, then recompute: the
 * units have to be known before remembered gallons can be turned into the figure shown. A change
 * of a box by the user runs recompute, which leaves its outcome in m_plan and m_planned for
 * setFuelLevel. The fuel per lap is shown in the current unit but stored in gallons, and
 * m_unitsIndex says which unit the box holds now.
 */
#include "gui/tools/FuelWindow.h"

#include "core/catalogue/ModCatalogue.h"
#include "core/editing/DisplayTables.h"
#include "core/engineer/FuelMemory.h"
#include "gui/tools/HistoryKeeper.h"
#include "gui/window/OpenSetup.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tw {

namespace {

QDoubleSpinBox* spinBox(QWidget* parent, const char* name, double lo, double hi, int decimals, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // setValue clamps to the range and rounds to the decimals, so both come first.
    box->setRange(lo, hi);
    box->setDecimals(decimals);
    box->setValue(value);
    box->setAccelerated(true);
    return box;
}

// Names the car for the memory: setups on one track share figures when mod name and extension
// match.
QString carOf(const SetupContent& content)
{
    return catalogue::modName(content.ModIndex) + QLatin1Char(' ') +
           catalogue::setupExtension(content.ModIndex, content.ChassisIndex, content.FormulaIndex);
}

} // namespace

FuelWindow::FuelWindow(OpenSetup& setup)
    : EngineerWindow(setup, QStringLiteral("FuelWindow"), QStringLiteral("Fuel")),
      m_byLaps(new QRadioButton(QStringLiteral("&Laps"), this)),
      m_byMinutes(new QRadioButton(QStringLiteral("&Minutes"), this)),
      m_laps(spinBox(this, "FuelLaps", 1, 9999, 0, 20)), m_minutes(spinBox(this, "FuelMinutes", 1, 9999, 0, 30)),
      m_lapTime(spinBox(this, "FuelLapTime", 1, 9999, 1, 90)), m_perLap(spinBox(this, "FuelPerLap", 0.01, 99, 2, 1)),
      m_reserve(spinBox(this, "FuelReserve", 0, 99, 1, 1)), m_perLapCaption(new QLabel(this)),
      m_result(new QLabel(this)), m_set(new QPushButton(QStringLiteral("&Set Fuel Level"), this))
{
    m_byLaps->setChecked(true);
    m_byLaps->setObjectName("FuelByLaps");
    m_byMinutes->setObjectName("FuelByMinutes");
    m_laps->setAccessibleName(QStringLiteral("Race laps"));
    m_minutes->setAccessibleName(QStringLiteral("Race minutes"));
    m_lapTime->setAccessibleName(QStringLiteral("Lap time, seconds"));
    m_perLap->setAccessibleName(QStringLiteral("Fuel per lap"));
    m_reserve->setAccessibleName(QStringLiteral("Reserve laps"));
    m_perLap->setSingleStep(0.05);
    m_result->setObjectName("FuelResult");
    m_result->setAccessibleDescription(QStringLiteral("Fuel plan"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The layout fixes the window at its size hint, so this width keeps short results from
    // narrowing it.
    m_result->setMinimumWidth(m_result->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 34);
    m_set->setObjectName("FuelSet");

    auto* length = new QHBoxLayout;
    length->addWidget(m_byLaps);
    length->addWidget(m_laps);
    length->addWidget(m_byMinutes);
    length->addWidget(m_minutes);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Race:"), length);
    form->addRow(QStringLiteral("Lap t&ime, s:"), m_lapTime);
    form->addRow(m_perLapCaption, m_perLap);
    form->addRow(QStringLiteral("&Reserve, laps:"), m_reserve);
    m_perLapCaption->setBuddy(m_perLap);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_set, QDialogButtonBox::ActionRole);
    // Otherwise Enter in a spin box could press a button of the dialog.
    m_set->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_set, &QPushButton::clicked, this, &FuelWindow::setFuelLevel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected last, so the start values above set off neither recompute nor a write to the
    // memory.
    for (QDoubleSpinBox* box : {m_laps, m_minutes, m_lapTime, m_perLap, m_reserve})
        connect(box, &QDoubleSpinBox::valueChanged, this, &FuelWindow::recompute);
    for (QDoubleSpinBox* box : {m_lapTime, m_perLap})
        connect(box, &QDoubleSpinBox::valueChanged, this, &FuelWindow::rememberFigures);
    connect(m_byMinutes, &QRadioButton::toggled, this, &FuelWindow::recompute);
}

engineer::FuelRequest FuelWindow::request() const
{
    engineer::FuelRequest r;
    // By minutes, the lap time decides the lap count: the start values, 30 minutes at 90 s a lap,
    // come to 1800 / 90 = 20 laps.
    r.laps =
        m_byMinutes->isChecked() ? engineer::lapsInMinutes(m_minutes->value(), m_lapTime->value()) : m_laps->value();
    r.perLap = m_perLap->value();
    r.reserveLaps = m_reserve->value();
    return r;
}

// An m_unitsIndex of -1 means no unit has been shown yet, and the box's start value counts as
// gallons. Later the old factor is divided out and the new one multiplied in: if the factors were
// 4 and 1, a box at 8.00 would mean 2 gallons and then show 2.00.
void FuelWindow::showUnits(int unitsIndex)
{
    if (unitsIndex == m_unitsIndex)
        return;
    // The same fuel in the other unit.
    const double gallons = m_unitsIndex < 0 ? m_perLap->value()
                                            : m_perLap->value() / editing::unitFactor(engineer::FuelSlot, m_unitsIndex);
    m_unitsIndex = unitsIndex;
    // Unblocked, the new figure would run rememberFigures before recallFigures has looked at the
    // car, and so could store the last car's figures under the one now open.
    const QSignalBlocker blocker(m_perLap);
    m_perLap->setValue(gallons * editing::unitFactor(engineer::FuelSlot, unitsIndex));
    m_perLapCaption->setText(unitsIndex != 0 ? QStringLiteral("Fuel &per lap, ltrs:")
                                             : QStringLiteral("Fuel &per lap, gals:"));
}

engineer::FuelMemory FuelWindow::memory()
{
    HistoryKeeper* keeper = HistoryKeeper::of(setup().mainWindow());
    return engineer::FuelMemory::beside(setup().place().programDir, keeper ? keeper->database() : nullptr);
}

void FuelWindow::recallFigures()
{
    const SetupPlace place = setup().place();
    const QString car = carOf(setup().document());
    // Refreshes for the same car and track stop here, so they do not overwrite what the user has
    // typed.
    if (car + place.track == m_carTrack)
        return;
    // Noted even when nothing is remembered; the boxes then keep their values.
    m_carTrack = car + place.track;
    const std::optional<engineer::LapFigures> figures = memory().recall(car, place.track);
    if (!figures)
        return;
    // Both boxes are silent until both are set: a signal from the first would store the new fuel
    // figure with the old lap time.
    const QSignalBlocker perLap(m_perLap);
    const QSignalBlocker lapTime(m_lapTime);
    m_perLap->setValue(figures->perLapGallons * editing::unitFactor(engineer::FuelSlot, m_unitsIndex));
    // A lap time of 0 would be clamped to the box's minimum of 1, so the shown one stays.
    if (figures->lapSeconds > 0.0)
        m_lapTime->setValue(figures->lapSeconds);
}

void FuelWindow::rememberFigures()
{
    const SetupPlace place = setup().place();
    const double gallons = m_perLap->value() / editing::unitFactor(engineer::FuelSlot, m_unitsIndex);
    memory().remember(carOf(setup().document()), place.track, {gallons, m_lapTime->value()});
}

void FuelWindow::refresh()
{
    showUnits(setup().displayOptions().unitsIndex);
    recallFigures();
    recompute();
}

void FuelWindow::recompute()
{
    m_laps->setEnabled(!m_byMinutes->isChecked());
    m_minutes->setEnabled(m_byMinutes->isChecked());
    const engineer::FuelRequest r = request();
    const QString problem = engineer::fuelRequestProblem(r);
    // setFuelLevel tests this, so a plan left from an earlier request is not applied.
    m_planned = problem.isEmpty();
    if (!m_planned) {
        m_result->setText(problem);
        m_set->setEnabled(false);
        return;
    }
    const SetupDocument& document = setup().document();
    m_plan = engineer::planFuel(document, r, m_unitsIndex);
    m_result->setText(engineer::fuelPlanLines(document, m_plan, setup().displayOptions()).join(QLatin1Char('\n')));
    m_set->setEnabled(slotRow(document.SetupData, engineer::FuelSlot).Current != m_plan.level);
}

QString FuelWindow::resultText() const
{
    return m_result->text();
}

void FuelWindow::setFuelLevel()
{
    if (!m_planned)
        return;
    // Stores the start values too when the user accepts them without touching a box.
    rememberFigures();
    setup().applyEdit(engineer::withFuelLevel(setup().document(), m_plan.level), QStringLiteral("Set Fuel Level"));
}

} // namespace tw
