#pragma once
// What the battle shows while it is frozen, and over it when ship 1 is gone.
#include "state/form.h"

namespace vx {

// The battlefield standing still: stars, map objects and the living ships.
void drawFrozenBattlefield(TForm1& form);
// The frozen battlefield with the pause plate.
void drawPauseScreen(TForm1& form);
// The caption shown while the player watches without a ship.
void drawObservationMode(TForm1& form);

}  // namespace vx
