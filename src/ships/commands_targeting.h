#pragma once
// Choosing ship 1's target and the subsystem its weapons aim at. These keys
// work at any hull and while paused.
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

// Digits 2..9 and 0 pick a living ship by number, whatever its side.
void targetByNumber(TForm1& form, const CommandKeys& keys);

// U next subsystem, T next target, N nearest enemy.
void targetingOrders(TForm1& form, const CommandKeys& keys);

}  // namespace vx
