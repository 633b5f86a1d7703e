#pragma once
// What a hit that reached the hull does to the target's subsystems, guided by
// the subsystem the shooter aims at.
#include "state/form.h"

namespace vx {

// Damages subsystems of ship `target` after a hit from ship `shooter` whose
// damage went through to the hull (shields, armour and hull are the weapon's
// business; this changes part states only).
void hitResolution(TForm1& form, int shooter, int target);

}  // namespace vx
