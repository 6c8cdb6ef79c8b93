// The main window's menu bar: File, Tools and Help with every item under its program name.
#pragma once

class QMainWindow;

namespace tw {

struct FormControls;

void buildMainMenu(QMainWindow& window, FormControls& controls);

} // namespace tw
