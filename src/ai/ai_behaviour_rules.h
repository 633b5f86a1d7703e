#pragma once
// Measures the captain's manoeuvres and warp orders share.
#include "ai/ai_geometry.h"
#include "ai/ai_orders_rules.h"

namespace vx {

// Sound enough to drive its engines: to hold warp speed, or to follow a ship.
inline bool canDrive(const Tlod& ship) { return hullShare(ship) > kWreckedPercent && ship.engineState < kDestroyed; }

}  // namespace vx
