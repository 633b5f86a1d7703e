#pragma once
// What several of a captain's steps ask about its ship and its orders.
#include "ai/ai_geometry.h"
#include "ai/ai_tick.h"
#include "ships/commands_rules.h"

namespace vx {

// Below this rounded share of hull a ship is a wreck that no longer fights.
constexpr int kWreckedPercent = 10;

// Orders 6 to 8 carry the ship to warp.
inline bool isWarpOrder(std::int32_t order) { return order >= kRetreatWarp && order <= kClosingWarp; }
// Orders 5 to 8 steer the ship themselves: no power or manoeuvre rule overrides them.
inline bool isSetOrder(std::int32_t order) { return order >= kHold && order <= kClosingWarp; }

// The ship has lost control: wrecked or without engines, and not at warp.
inline bool isCrippled(const Tlod& ship) {
  return (hullPercent(ship) <= kWreckedPercent || ship.engineState == kDestroyed) && !ship.warping;
}

// The target is no farther than `units` at the widest view.
inline bool within(const AiTick& t, double units) {
  return distanceBetween(t.ship, t.target) <= mapUnits(t.form, units);
}

// The side a ship fights against; 0 for a ship of neither fleet.
inline int otherSide(int side) { return side == 1 ? 2 : side == 2 ? 1 : 0; }

}  // namespace vx
