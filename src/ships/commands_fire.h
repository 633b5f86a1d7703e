#pragma once
// This tick's fire and tractor orders of ship 1 (X, C, V, Space, H). The
// weapons act on them later in the same tick.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

// Every one-tick order back to 0; called first, so an order lives one tick.
void clearOneTickOrders(Tlod& ship);

void fireOrders(TForm1& form, const CommandKeys& keys);

}  // namespace vx
