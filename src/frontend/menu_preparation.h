#pragma once
#include "state/form.h"

namespace vx {

// Prepares the front end (at program start with 0, after a battle with 1):
// loads the pictures it needs and starts the menu timer.
void predspustmenutimer(TForm1& form, int afterBattle);

}  // namespace vx
