// The value rows from the keyboard. Every value label takes the focus; Tab and Shift+Tab go row by row,
// group by group in reading order (the top row, then the left block, then the middle column), never
// through the step buttons, which stay for the mouse and repeat while held. Up or Plus on the row in
// focus clicks its ">" button, Down or Minus its "<" button, so a key step is a click in every way; a
// held key repeats at the buttons' pace, and the new value is announced to screen readers. The row in
// focus shows a frame. The lists whose pick replaces the setup (installation, mod, chassis, formula)
// change only by a pick from their open popup: a wheel turn or an arrow key over them changes nothing.
#pragma once

namespace tw {

struct FormControls;

// Milliseconds between two repeated steps of a held button or key, and before the first repeat.
constexpr int StepRepeatInterval = 150;
constexpr int StepRepeatDelay = 400;

void enableKeyboardRows(FormControls& controls);

} // namespace tw
