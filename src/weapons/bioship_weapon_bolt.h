#pragma once
// The living ship's discharge as it crawls out from its bow.
#include "state/form.h"

namespace vx {

// Draws the ship's jagged bolt with the current pen: a random walk from
// emitter 1 along the bow that narrows as it goes, until it comes within the
// target's radius (true) or leaves the map area (false).
bool drawBolt(TForm1& form, const Tlod& ship, const Tlod* target);

}  // namespace vx
