#pragma once
// Ship 1's helm: turns, high energy turns, speed, full stop, and the speed
// limits that hold every tick the ship takes orders.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

void helmOrders(TForm1& form, const CommandKeys& keys);

}  // namespace vx
