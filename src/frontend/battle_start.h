#pragma once
// Handing over from the front end to a battle.
#include "state/form.h"

namespace vx {

// Gives untargeted player ships their targets, stops the menu, shows a
// loading picture, creates the battle from the fleet setup, chooses the
// loading quote, saves the budget and starts the battle timer on the
// loading-quote screen.
void startBattle(TForm1& form);

}  // namespace vx
