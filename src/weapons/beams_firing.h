#pragma once
// One tick of a firing beam emitter: drawn, drained into the target's facing
// shield, armour and hull, and ended once empty or once the target is gone.
#include "state/form.h"

namespace vx {

// Emitter `emitter` of ship n, firing at the ship's target (which must be a
// ship of the battle).
void fireEmitter(TForm1& form, int n, int emitter);

}  // namespace vx
