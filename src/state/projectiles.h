#pragma once
// Torpedoes and pulse bolts live in the launcher and cannon slots of the ship
// that fired them; these helpers reach every one that is in flight.
#include "state/tlod.h"

namespace vx {

// Calls fn(x, y) with references to the position of every torpedo and pulse
// bolt of the ship that is in flight.
template <class Fn>
void forEachProjectileInFlight(Tlod& ship, Fn&& fn) {
  for (auto& group : ship.torpedoGroups)
    for (auto& launcher : group.slots)
      for (auto& slot : launcher)
        if (slot.inFlight) fn(slot.slotX, slot.slotY);
  for (auto& group : ship.pulseGroups)
    for (auto& cannon : group.slots)
      for (auto& slot : cannon)
        if (slot.inFlight) fn(slot.slotX, slot.slotY);
}

inline void moveProjectilesInFlight(Tlod& ship, double dx, double dy) {
  forEachProjectileInFlight(ship, [dx, dy](double& x, double& y) {
    x += dx;
    y += dy;
  });
}

}  // namespace vx
