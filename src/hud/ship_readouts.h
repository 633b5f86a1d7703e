#pragma once
// What the target line and the fleet rows show of one ship: armour and hull
// percentages and the four shield letters, each coloured by what is left.
#include "platform/canvas.h"
#include "state/form.h"

namespace vx::hud {

// Column headings of a row at y.
void writeReadoutHeadings(Canvas& canvas, int y);

// Armour and hull while the ship can be seen and ship 1's sensors work;
// shield letters while it is not cloaked at all.
void writeShipReadouts(Canvas& canvas, const TForm1& form, const Tlod& ship, int y);

// The letter of `ship`'s shield that faces ship 1, again on its own colour.
void writeFacingShield(Canvas& canvas, const TForm1& form, const Tlod& ship, int y);

TColor percentageColour(int percent);      // orange, yellow, red
TColor shieldLetterColour(double percent);  // black, grey, red, yellow, green

}  // namespace vx::hud
