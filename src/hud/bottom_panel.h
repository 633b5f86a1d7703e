#pragma once
// The bottom panel under the battle: the console pictures, the armour and
// hull percentages and the player's wireframe.
#include "state/form.h"

namespace vx {

void drawBottomPanel(TForm1& form);

}  // namespace vx
