// The main window's menu bar: File, Edit, Tools and Help with every item under its program name, its
// mnemonic and its shortcut.
#pragma once

class QMainWindow;

namespace tw {

struct FormControls;

void buildMainMenu(QMainWindow& window, FormControls& controls);
// Checks the Save As format item that is chosen and unchecks the other.
void showFormatChoice(FormControls& controls, bool shortFormat);

} // namespace tw
