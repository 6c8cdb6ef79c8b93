/*
 * Builds the Race Engineer submenu from a table, in which each row gives an action's object name,
 * its text and the function that opens its window.
 */
#include "gui/tools/RaceEngineerMenu.h"

#include "gui/tools/ChassisNumbersWindow.h"
#include "gui/tools/FuelWindow.h"
#include "gui/tools/HandlingClinicWindow.h"
#include "gui/window/OpenSetup.h"

#include <QMenu>

namespace tw {

QMenu* addRaceEngineerMenu(QMenu& tools, OpenSetup& setup)
{
    QMenu* menu = tools.addMenu(QStringLiteral("Race &Engineer"));
    menu->setObjectName("MnuRaceEngineer");
    struct Item
    {
        const char* objectName;
        const char* text;
        // A plain function pointer: the lambdas below capture nothing, so they convert to it and
        // the table can be constexpr.
        void (*open)(OpenSetup&);
    };
    static constexpr Item Items[] = {
        {"MnuFuel", "&Fuel...", [](OpenSetup& s) { showEngineerWindow<FuelWindow>(s, s.mainWindow()); }},
        {"MnuChassisNumbers", "&Chassis Numbers...",
         [](OpenSetup& s) { showEngineerWindow<ChassisNumbersWindow>(s, s.mainWindow()); }},
        {"MnuHandlingClinic", "&Handling Clinic...",
         [](OpenSetup& s) { showEngineerWindow<HandlingClinicWindow>(s, s.mainWindow()); }},
    };
    for (const Item& item : Items) {
        QAction* action = menu->addAction(QString::fromLatin1(item.text));
        action->setObjectName(QLatin1String(item.objectName));
        // With setup as the context object the connection ends when setup is destroyed, so the
        // captured reference is not used after that.
        QObject::connect(action, &QAction::triggered, &setup, [&setup, open = item.open] { open(setup); });
    }
    return menu;
}

} // namespace tw
