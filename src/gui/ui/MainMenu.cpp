/*
 * Builds the menu bar from tables of items, creating an action for each entry and storing its
 * pointer in the FormControls member that the entry names. Items are appended in call order, so
 * the order of the calls is the order on screen. Nothing is connected here: an action does nothing
 * until other code attaches a handler through FormControls.
 */
#include "gui/ui/MainMenu.h"

#include "gui/ui/FormControls.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

namespace tw {

namespace {

// One menu entry; a null member is a separator.
struct MenuItem
{
    // The member that receives the created action. For a separator it is null, and then the name
    // and caption are null too and must not be read.
    QAction* FormControls::*action;
    const char* name;
    const char* caption; // with its mnemonic
    QKeySequence shortcut = {};
};

// With a parent the menu becomes its submenu and bar is not used; with a null parent it goes on
// the bar.
QMenu* addMenu(QMenu* parent, QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
    menu->setObjectName(name);
    // A menu is also an action in the menu or bar that holds it, so both objects carry the name
    // and either can be looked up by it.
    menu->menuAction()->setObjectName(name);
    return menu;
}

void addItems(QMenu* menu, FormControls& controls, std::initializer_list<MenuItem> items)
{
    for (const MenuItem& item : items) {
        if (!item.action) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(item.name);
        action->setShortcut(item.shortcut);
        // From here on the member is valid; before its table has been added it must not be
        // dereferenced.
        controls.*item.action = action;
    }
}

} // namespace

void buildMainMenu(QMainWindow& window, FormControls& c)
{
    QMenuBar* bar = window.menuBar();
    bar->setObjectName("MenuBar");
    bar->setAccessibleName("Menu Bar");

    c.MnuFile = addMenu(nullptr, bar, "MnuFile", "&File");
    // New starts another copy of the program: not the first item a reflex opens.
    addItems(
        c.MnuFile, c,
        {{&FormControls::MnuOpen, "MnuOpen", "&Open...", QKeySequence::Open},
         {&FormControls::MnuSetupLibrary, "MnuSetupLibrary", "Setup &Library...", QKeySequence(Qt::CTRL | Qt::Key_L)},
         {&FormControls::MnuCompare, "MnuCompare", "&Compare With...", QKeySequence(Qt::CTRL | Qt::Key_D)},
         {&FormControls::MnuHistory, "MnuHistory", "&History...", QKeySequence(Qt::CTRL | Qt::Key_H)},
         {nullptr, nullptr, nullptr},
         {&FormControls::MnuSave, "MnuSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
         {&FormControls::MnuSaveAs, "MnuSaveAs", "Save &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         {&FormControls::MnuNew, "MnuNew", "&New", QKeySequence::New},
         {nullptr, nullptr, nullptr},
         {&FormControls::MnuRevert, "MnuRevert", "&Revert To Default"},
         {nullptr, nullptr, nullptr},
         {&FormControls::MnuExport, "MnuExport", "&Export Text File", QKeySequence(Qt::CTRL | Qt::Key_E)},
         {nullptr, nullptr, nullptr},
         {&FormControls::MnuExit, "MnuExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)}});

    // Filled with the undo history's own actions by the window that owns the history.
    c.MnuEdit = addMenu(nullptr, bar, "MnuEdit", "&Edit");

    // Tools is filled in three steps because a table cannot hold a submenu: the items down to a
    // separator, then the Save As Format submenu, then a separator and Gearing Sheet.
    c.MnuTools = addMenu(nullptr, bar, "MnuTools", "&Tools");
    addItems(c.MnuTools, c,
             {{&FormControls::MnuAddInstall, "MnuAddInstall", "&Add Install"},
              {&FormControls::MnuDeleteInstall, "MnuDeleteInstall", "&Delete Install"},
              {nullptr, nullptr, nullptr},
              {&FormControls::MnuImportChassis, "MnuImportChassis", "Import &Chassis..."},
              {&FormControls::MnuImportDrivetrain, "MnuImportDrivetrain", "Import D&rivetrain..."},
              {nullptr, nullptr, nullptr},
              {&FormControls::MnuReverse, "MnuReverse", "Re&verse Chassis Settings"},
              {nullptr, nullptr, nullptr}});
    c.MnuSaveAsFormat = addMenu(c.MnuTools, bar, "MnuSaveAsFormat", "Save As &Format");
    addItems(c.MnuSaveAsFormat, c,
             {{&FormControls::MnuShortFormat, "MnuShortFormat", "&Short Format"},
              {&FormControls::MnuLongFormat, "MnuLongFormat", "&Long Format"}});
    addItems(c.MnuTools, c,
             {{nullptr, nullptr, nullptr}, {&FormControls::MnuGearingSheet, "MnuGearingSheet", "&Gearing Sheet"}});
    // Each format item ticks itself and clears the other in its handler, so they are not an exclusive
    // group here: the handler decides.
    c.MnuShortFormat->setCheckable(true);
    c.MnuLongFormat->setCheckable(true);
    // Has to follow setCheckable, as an action that is not checkable ignores setChecked. Long
    // Format is thus the choice at the start.
    c.MnuLongFormat->setChecked(true);

    c.MnuHelp = addMenu(nullptr, bar, "MnuHelp", "&Help");
    addItems(c.MnuHelp, c,
             {{&FormControls::MnuHelp2, "MnuHelp2", "&Help", QKeySequence(Qt::Key_F1)},
              {&FormControls::MnuShortcuts, "MnuShortcuts", "&Keyboard Shortcuts"},
              {&FormControls::MnuAbout, "MnuAbout", "&About"}});
}

void showFormatChoice(FormControls& controls, bool shortFormat)
{
    // Both items are set because no action group clears the other one. setChecked emits toggled
    // but not triggered, unlike a click by the user.
    controls.MnuShortFormat->setChecked(shortFormat);
    controls.MnuLongFormat->setChecked(!shortFormat);
}

} // namespace tw
