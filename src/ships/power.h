#pragma once
// Energy and power: how the player's ten units of power set recharge,
// regeneration and top speed; shield and energy regeneration; switching
// warheads; and turning to the nearest enemy.
#include "state/form.h"

namespace vx {

// Ship 1's recharge intervals and top speed from its power allocation.
void applyPowerSettings(TForm1& form);

// One tick of shield and energy regeneration for a living ship.
void regenerateShieldsAndEnergy(Tlod& ship, bool paused);

// Loads the other warhead kind (the Shift key) and refills every tube from it.
void switchWarheads(TForm1& form, Tlod& ship);

// Turns ship n towards its nearest enemies: ships are taken by distance,
// nearest first, until ship n holds a living enemy (a living enemy target it
// already holds stands). If no enemy is left, the target stays as it was.
void retargetNearestEnemy(TForm1& form, int n);

}  // namespace vx
