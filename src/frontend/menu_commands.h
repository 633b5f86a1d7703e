#pragma once
// What the menu's buttons, the right mouse button and Escape do.
#include "state/form.h"

namespace vx {

// Acts on this tick's button click, mode-cycle request and Escape. Returns
// false when the menu has handed over to a battle and must draw no more.
bool handleMenuCommands(TForm1& form);

}  // namespace vx
