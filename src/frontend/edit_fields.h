#pragma once
// The three single-line text fields of the front end (user name, password,
// battle name): focus by click or Tab, typing, Backspace, and drawing.
#include "state/form.h"

namespace vx {

// Focuses the visible field under a left click; Tab moves to the next visible
// field. Then takes this tick's typed text (and Backspace) into the focused
// field, up to its length. Returns the number of keys that changed the text.
int editFieldsTick(TForm1& form);
// Draws every visible field: black box, its text (or "*"s), a caret when focused.
void drawEditFields(TForm1& form);

}  // namespace vx
