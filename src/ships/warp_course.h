#pragma once
// Turning onto a warp course. The helm compares the two headings as plain
// numbers, so a ship at 10 ordered to 250 turns the long way round.
#include "state/tlod.h"

namespace vx {

// Moves `heading` by `step` towards `course`, snapping to it once closer than
// `step`; returns the change made.
int steerToCourse(Tlod& ship, int course, int step);

}  // namespace vx
