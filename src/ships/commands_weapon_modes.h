#pragma once
// Weapon settings of ship 1: the warhead kind (Shift), torpedo aiming (S) and
// pulse cannon aiming (A).
#include "ships/commands_keys.h"
#include "state/form.h"

namespace vx {

void weaponModeOrders(TForm1& form, const CommandKeys& keys);

}  // namespace vx
