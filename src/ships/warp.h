#pragma once
// Warp travel of ship 1, and the countdown of a breaching warp core.
#include "state/form.h"

namespace vx {

// Turns ship 1 onto its warp course, runs the engage and drop-out timers and
// drops out of warp when it must.
void warpStep(TForm1& form);
// Counts a breaching core down and destroys the ship at zero.
void breachStep(TForm1& form, int n);

}  // namespace vx
