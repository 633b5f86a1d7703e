#pragma once
// The setup map of the main menu: both fleets in their columns, the target
// lines, and the four modes (add, target, remove, autotarget).
#include "state/form.h"

namespace vx {

// Draws the map and acts on this tick's click in the current mode.
void setupMapTick(TForm1& form);

}  // namespace vx
