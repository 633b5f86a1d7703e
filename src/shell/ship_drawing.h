#pragma once
// Drawing the battlefield's pictures: map objects and ships.
#include "state/form.h"

namespace vx {

// The map objects (nebulae, planets, suns) of the battle at the current zoom.
void drawMapObjects(TForm1& form);
// A ship's sprite turned to its heading, at its zoomed size and opacity,
// centred on (x, y).
void drawShipAt(TForm1& form, const Tlod& ship, int x, int y);
// Ship 1 at the view centre, any other ship where it is.
void drawShip(TForm1& form, int n);

}  // namespace vx
