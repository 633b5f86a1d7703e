#pragma once
// The main menu (FrontEndState 3): rank and prestige, settings, the group tabs, the ship strip, the info panel, the buttons, and the setup map.
#include "state/form.h"

namespace vx {

void mainMenuTick(TForm1& form);
// The menu's selection as every return to the menu starts it: emblems dimmed,
// tab 0 open, the first ship selected, add mode.
void resetMenuSelection(TForm1& form);

}  // namespace vx
