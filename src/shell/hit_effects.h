#pragma once
// The flash where a shot struck a ship: shield ripple, armour sparks or a
// hull explosion, sixteen frames long.
#include "state/form.h"

namespace vx {

void drawHitEffects(TForm1& form);

// Ships of factions 2, 3 and 5 burn and smoke green.
bool burnsGreen(const Tlod& ship);

}  // namespace vx
