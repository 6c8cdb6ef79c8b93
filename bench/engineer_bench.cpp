// Recomputing each race engineer window after a step click: what the open window does when the main
// window reports the new setup. The click itself, measured in the editor benchmark, is not counted: each
// round puts back the setup before or after a real click and the window recomputes.
#include "common/TestRegistry.h"
#include "gui/window/WindowActions.h"

#include "gui/tools/ChassisNumbersWindow.h"
#include "gui/tools/FuelWindow.h"
#include "gui/tools/HandlingClinicWindow.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace tw;
using namespace tw::test;

namespace {

template <typename W> W* openWindow(EditorWindow& w, const char* item)
{
    w.form->findChild<QAction*>(QLatin1String(item))->trigger();
    return w.form->findChild<W*>();
}

// Benchmarks window->refresh() with the document toggled between before and after a click on slot.
template <typename W> void afterClick(EditorWindow& w, W* window, int slot)
{
    QVERIFY(window && window->isVisible());
    const SetupDocument before = w.state().Document;
    w.down(slot);
    const SetupDocument after = w.state().Document;
    bool clicked = false;
    QBENCHMARK
    {
        clicked = !clicked;
        w.state().Document = clicked ? after : before;
        window->refresh();
    }
}

} // namespace

class EngineerBench : public QObject
{
    Q_OBJECT

private slots:
    void fuelAfterFuelLevelClick()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        afterClick(w, openWindow<FuelWindow>(w, "MnuFuel"), 30);
    }

    void chassisNumbersAfterWheelRateClick()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        afterClick(w, openWindow<ChassisNumbersWindow>(w, "MnuChassisNumbers"), 4);
    }

    void clinicAfterRollBarClick()
    {
        EditorWindow w({.chassis = 5});
        w.form->show();
        auto* clinic = openWindow<HandlingClinicWindow>(w, "MnuHandlingClinic");
        for (const auto& [phase, symptom] : {std::pair{1, 0}, std::pair{3, 3}}) {
            pick(clinic->phase(), phase);
            pick(clinic->symptom(), symptom);
            clinic->addButton()->click();
        }
        afterClick(w, clinic, 26);
    }
};

TW_TEST(EngineerBench)
#include "engineer_bench.moc"
