#pragma once
// Measures the captain's manoeuvres and warp orders share.
#include "ai/ai_geometry.h"
#include "ai/ai_tick.h"

namespace vx {

// Hull per cent a ship needs to act; at or below it, it only drifts.
constexpr double kSoundHull = 10;

// Sound enough to drive its engines: to hold warp speed, or to follow a ship.
inline bool canDrive(const Tlod& ship) { return hullShare(ship) > kSoundHull && ship.engineState < kDestroyed; }

// The target is farther than `units` map units away.
inline bool targetBeyond(const AiTick& t, double units) {
  return distanceBetween(t.ship, t.target) > mapUnits(t.form, units);
}

}  // namespace vx
