#pragma once
// The closing warp, shared by the decision step and the end of a pursuit.
#include "ai/ai_tick.h"

namespace vx {

// The target is out of reach but not beyond the sensors, and the ship can
// and may warp towards it.
bool mayCloseByWarp(const AiTick& t);

// Lays a course for the target's present position and orders the closing warp.
void startClosingWarp(AiTick& t);

}  // namespace vx
