#pragma once
// Warp orders of ship 1: numeric pad 0 warps along the heading or drops out,
// numeric pad 1 pursues a retreating target or leaves the battle. They only
// set the orders; the warp itself runs later in the tick.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

void warpOrders(TForm1& form, const CommandKeys& keys);

}  // namespace vx
