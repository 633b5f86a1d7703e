#pragma once
// The player's keyboard commands for ship 1, read once per tick (also while
// paused): helm, fire orders, targets, power, shields, cloak, stasis, warp
// orders and the view keys.
#include "state/form.h"

namespace vx {

void playerCommands(TForm1& form);

}  // namespace vx
